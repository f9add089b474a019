#pragma once
// A table opened for one routine: closed again at the end when the routine opened it, so what
// was written is committed; a table an editor holds open stays open, with the writes committed.

#include "vorta/platform/table.h"

namespace vorta {

class TableUse {
public:
    explicit TableUse(Table& t) : t_(t), wasOpen_(t.isOpen()) { t_.open(); }
    ~TableUse() {
        try {
            if (wasOpen_) t_.flush();
            else t_.close();
        } catch (...) {
            // a failure to commit already raised its error where the write failed
        }
    }
    TableUse(const TableUse&) = delete;
    TableUse& operator=(const TableUse&) = delete;
    Table* operator->() { return &t_; }
    Table& operator*() { return t_; }

private:
    Table& t_;
    bool wasOpen_;
};

}  // namespace vorta
