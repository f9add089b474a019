// make_sample <sample folder> <drive root>: a runnable copy of the sample data folder at
// <drive root>/vorta/data, the data folder the program looks for on drive c:.
#include <exception>
#include <filesystem>
#include <iostream>

#include "vorta/sample/sample_data.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_sample <sample folder> <drive root>\n";
        return 2;
    }
    try {
        const std::filesystem::path data = std::filesystem::path(argv[2]) / "vorta" / "data";
        std::filesystem::remove_all(data);
        vorta::assembleSample(argv[1], data);
        std::cout << "make_sample: " << data.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "make_sample: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
