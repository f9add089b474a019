/*
 * Loads one series kind from per-gauge text files into a HydroRecord. readin builds each file name
 * from gaugeStem and hydrologyExtension, fills the gauge's slots with default years and zeros,
 * then overwrites them with the records inside the wanted years. A missing file is noted and
 * passed over, while a bad record stops the run.
 */
#include "yorn/engine/hydrology_files.h"

#include <filesystem>

#include "common/paths.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/state.h"
#include "yorn/io/input_file.h"

namespace yorn {

const char* hydrologyExtension(int kind) {
    switch (kind) {
        case 1: return ".INC";
        case 2: return ".RNK";
        case 3: return ".RAN";
        case 4: return ".AFF";
        case 5: return ".IRR";
        case 6: return ".URB";
        default: return "";
    }
}

// An empty or all-blank name gives an empty stem; "  G1 note" gives "G1".
std::string gaugeStem(const std::string& name) {
    const std::size_t start = name.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    const std::size_t end = name.find(' ', start);
    return name.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void readin(EngineState& s, int kind, const Array1<std::string>& stems, const Array1<int>& fileCounts, int firstYear,
            int recordLength, HydroRecord& out) {
    const int gauges = static_cast<int>(stems.size()) - 1;
    // Grows the arrays when needed but keeps a larger year capacity: a record sized for 5 years
    // stays at 5 when 3 are asked for.
    if (out.yearCount.size() < stems.size() || out.capacity() < recordLength)
        out.resize(gauges, recordLength > out.capacity() ? recordLength : out.capacity());
    const int lastYear = firstYear + recordLength - 1;
    for (int g = 1; g <= gauges; ++g) {
        for (int p = 1; p <= out.capacity(); ++p) {
            // Set before the file is looked for, so a missing file still leaves numbered years
            // with zero values.
            out.year(g, p) = p <= recordLength ? firstYear + p - 1 : 0;
            out.total(g, p) = 0.0;
            for (int m = 1; m <= 12; ++m) out.month(g, p, m) = 0.0;
        }
        out.yearCount[g] = recordLength;
        const std::string name = gaugeStem(stems[g]) + hydrologyExtension(kind);
        const std::filesystem::path path = common::toHost(name);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            consoleLines(s, msg({"CANNOT FIND THE FILE - ", name}) + msg({"VALUES WILL BE SET TO ZERO"}));
            continue;
        }
        InputFile f = InputFile::open(path);
        int stored = 0;
        for (int r = 1; r <= fileCounts[g]; ++r) {
            int year = 0;
            double value[13] = {};
            double total = 0.0;
            // Records outside the wanted years count too, so a failure at the third record reports
            // 2.
            if (!f.read("(4X,I4,1X,12(F7.2,1X),F9.2)", InList{year}.add(value, 1, 12).add(total)).ok())
                networkStop(s, msg({" NO. OF YEARS = ", r - 1}));
            // With firstYear 2000 and length 3, records for 1999 or 2003 are read and dropped.
            if (year < firstYear || year > lastYear || stored >= recordLength) continue;
            ++stored;
            out.year(g, stored) = year;
            double sum = 0.0;
            for (int m = 1; m <= 12; ++m) {
                out.month(g, stored, m) = value[m];
                sum += value[m];
            }
            out.total(g, stored) = sum;
        }
        consoleLines(s, msg({" FIRST/LAST YEAR = ", stored > 0 ? out.year(g, 1) : 0,
                             stored > 0 ? out.year(g, stored) : 0}));
    }
}

}  // namespace yorn
