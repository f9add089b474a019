#pragma once
// What a table holds: its file, its fields and their kinds, as the schema catalogue defines them.

#include <string>
#include <vector>

namespace vorta {

enum class FieldKind {
    Float,     // floating point
    Integer,   // 32-bit integer
    Text,      // text of at most `size` characters, cut to it on write
    Currency,  // fixed point with 4 decimals
    Logical,   // true / false
};

struct FieldDef {
    std::string name;
    FieldKind kind = FieldKind::Float;
    int size = 0;  // characters of a Text field
};

struct TableDef {
    std::string component;  // the data module's name for it (`Nodes`)
    std::string fileName;   // the file as the system names it ("NODES.db"); ".db" is added when missing
    std::vector<FieldDef> fields;
    bool national = false;  // lives in the data folder, not in the scenario folder

    // The file name with its extension: "ReturnFlows" -> "ReturnFlows.db".
    std::string file() const;
    // The name of the table inside its file: the file name without extension ("NODES").
    std::string tableName() const;
};

}  // namespace vorta
