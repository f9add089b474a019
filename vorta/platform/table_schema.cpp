/*
 * Both names hang on the last dot: "NODES.db" gives table "NODES", while "ReturnFlows" has none
 * and gains ".db".
 */
#include "vorta/platform/table_schema.h"

namespace vorta {

std::string TableDef::file() const {
    auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName + ".db" : fileName;
}

std::string TableDef::tableName() const {
    auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

}  // namespace vorta
