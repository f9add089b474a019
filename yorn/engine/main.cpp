#include <iostream>

int main() {
    std::cout << " yorn\n";
    return 0;
}
