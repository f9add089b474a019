#pragma once
// The window "Operational Data Error Screen": the supply slots that the supply check emptied,
// one row per slot, shown modally in a read-only grid of two columns.

#include <string>
#include <vector>

namespace vorta {

struct TformOpsError {
    static constexpr const char* WindowName = "TformOpsError";
    std::string Caption = "Operational Data Error Screen";
    std::vector<std::string> Headings;
    struct Row {
        int channel = 0;
        int node = 0;  // the node that cannot supply the channel
    };
    std::vector<Row> Rows;
};

}  // namespace vorta
