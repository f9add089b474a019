#pragma once
// A table of the system: one SQLite file in a folder that can be re-pointed while the table is
// closed, walked by a cursor the way the editors and readers expect.
// - Rows keep the order in which they were appended; an edit does not move a row.
// - `next` on the last row stays on it and sets end of table, so a reader that runs past a short
//   table repeats its last row.
// - Fields are found by name whatever the case. An empty numeric field reads as 0.
// - Values are always bound as parameters; table and field names come from the catalogue only
//   and are quoted as identifiers.
// - Writes are gathered in one transaction that `close` (or `flush`) commits; the connection is
//   closed with the table and uses a rollback journal, so a closed table is one plain file.

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vorta/platform/table_schema.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vorta {

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TableChange {
    Reset,     // opened, closed, emptied: everything may differ
    Inserted,  // a row was appended (row = its number)
    Changed,   // a row was posted after an edit
    Deleted,   // a row was deleted (row = the number it had)
};

class Table;

// One field of the current row (or of the row being appended or edited).
class Field {
public:
    const FieldDef& def() const;
    bool isNull() const;
    double asFloat() const;     // text that does not convert is an error naming table and field
    double asFloatOr0() const;  // for the readers that take 0 when the field does not convert
    int asInteger() const;
    std::string asString() const;
    bool asBoolean() const;

    void setFloat(double x);
    void setInteger(long long i);
    void setString(std::string_view s);  // a numeric field converts the text or refuses it
    void setBoolean(bool b);
    void clear();

private:
    friend class Table;
    Field(Table& table, int index) : table_(&table), index_(index) {}
    Table* table_;
    int index_;
};

class Table {
public:
    using Value = std::variant<std::monostate, double, long long, std::string>;
    using Listener = std::function<void(TableChange, int row)>;
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Table(TableDef def);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const TableDef& def() const { return def_; }
    const std::string& name() const { return def_.component; }

    // "Set the folder" (the database name); only while the table is closed.
    void setFolder(const std::filesystem::path& folder);
    const std::filesystem::path& folder() const { return folder_; }
    // The table's file in its folder, found whatever the case of its name.
    std::filesystem::path path() const;

    void open();  // opening an open table does nothing
    void close();
    bool isOpen() const { return db_ != nullptr; }
    State state() const { return state_; }
    void flush();  // commits what was posted so far

    void first();
    void next();
    bool eof() const;
    int recNo() const;  // 1-based; 0 in an empty table
    void moveTo(int row);
    int recordCount() const;
    bool isEmpty() const;

    void emptyTable();
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();

    Field field(std::string_view name);
    int fieldIndex(std::string_view name) const;  // -1 when the table has no such field
    int fieldCount() const { return static_cast<int>(def_.fields.size()); }
    Field fieldAt(int index);
    // The text of a field of row `row` (1-based), read without moving the cursor; a grid's view.
    std::string textAt(int row, int fieldIndex);

    int subscribe(Listener listener);
    void unsubscribe(int id);

    // Creates the file with an empty table of these fields, replacing any file of that name.
    static void create(const TableDef& def, const std::filesystem::path& folder);

private:
    friend class Field;
    const Value& value(int index) const;
    void setValue(int index, Value v);
    void requireOpen() const;
    void browse();  // posts a pending append or edit before the cursor moves
    void loadRow();
    std::vector<Value> readRow(long long rowid);
    void clearRow();
    void beginWrite();
    void exec(const char* sql);
    sqlite3_stmt* prepare(const std::string& sql);
    [[noreturn]] void dbFail(const std::string& what) const;
    void notify(TableChange change, int row);

    TableDef def_;
    std::filesystem::path folder_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectRow_ = nullptr;
    sqlite3_stmt* insertRow_ = nullptr;
    sqlite3_stmt* updateRow_ = nullptr;
    sqlite3_stmt* deleteRow_ = nullptr;
    bool inTransaction_ = false;
    std::vector<long long> rowids_;
    int pos_ = 0;  // 0-based index into rowids_
    bool eof_ = true;
    State state_ = State::Inactive;
    std::vector<Value> row_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;
};

// A value as its field shows it: general number form, "True"/"False", empty for no value.
std::string valueText(const FieldDef& field, const Table::Value& value);

// Quotes a catalogue name as an SQL identifier.
std::string quoteIdentifier(std::string_view name);

}  // namespace vorta
