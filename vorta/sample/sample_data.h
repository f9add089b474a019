#pragma once
// The sample data folder of the repository (examples/project) is kept as text: series and
// scenario files as the program writes them, tables as CSV files named after the table's file
// ("NODES.csv" for NODES.db). Assembling makes a runnable copy: the same tree with every CSV
// turned into its table.

#include <filesystem>
#include <string>
#include <vector>

#include "vorta/platform/table_schema.h"

namespace vorta {

// One CSV line into its fields: commas separate, double quotes enclose a field that holds
// commas or quotes, and a doubled quote inside is one quote.
std::vector<std::string> splitCsvLine(const std::string& line);

// Creates the table in `folder` from the CSV: the first line names the fields (any of the
// table's, in any order), each further line is a row; an empty value leaves the field empty.
void tableFromCsv(const TableDef& def, const std::filesystem::path& csv, const std::filesystem::path& folder);

// Copies the tree `source` to `target` (which must not exist yet or be empty); each CSV named
// after a catalogue table becomes that table. Place-holder files ".gitkeep" are not copied.
void assembleSample(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace vorta
