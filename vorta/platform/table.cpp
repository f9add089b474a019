/*
 * Puts a cursor over one table in one SQLite file. Opening reads the rowids into memory; the
 * cursor is an index into that list, and row_ holds the values of the current row. append and edit
 * allow changes to row_, post writes them, and moving to another row posts by itself. The first
 * write begins a transaction that lasts until flush or close commits it. Field is a handle of
 * table and field index that converts between stored values and the type asked for. Listeners hear
 * of changes after the table's own state has been updated.
 */
#include "vorta/platform/table.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>

#include "common/paths.h"
#include "vorta/platform/float_text.h"

namespace vorta {

namespace {

// SQLite reads these as affinities, not strict types. FLOAT gives REAL, while CURRENCY and LOGICAL
// fall to NUMERIC, which leaves integers as integers; currency needs that, being held as a count
// of ten-thousandths.
const char* declaredType(const FieldDef& f) {
    switch (f.kind) {
        case FieldKind::Float: return "FLOAT";
        case FieldKind::Integer: return "INTEGER";
        case FieldKind::Text: return "TEXT";
        case FieldKind::Currency: return "CURRENCY";
        case FieldKind::Logical: return "LOGICAL";
    }
    return "";
}

// Text fields without a given length hold what a table's text field holds at most.
constexpr std::size_t defaultTextSize = 255;

std::string cutText(std::string_view s, const FieldDef& f) {
    // The size counts bytes, not characters. With size 4, "abcé" has five bytes and the cut would
    // fall inside the last character, so n steps back to 3 and "abc" remains.
    std::size_t n = f.size > 0 ? static_cast<std::size_t>(f.size) : defaultTextSize;
    if (s.size() <= n) return std::string(s);
    // Never leave half of a UTF-8 character.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n));
}

// Empty text counts as blank too. Reading a blank as a number gives 0, and writing one to a field
// that is not text stores null.
bool blank(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t') return false;
    return true;
}

// Round to nearest as the platform's conversions do (ties to even).
long long roundToInteger(double x) { return static_cast<long long>(std::nearbyint(x)); }

// The three lists follow the order of the fields, so parameter i + 1 belongs to field i in the
// insert and the update alike.
struct SqlColumns {
    std::string list;     // "ID", "NODE", ...
    std::string holders;  // ?, ?, ...
    std::string assigns;  // "ID" = ?, ...
};

SqlColumns sqlColumns(const TableDef& def) {
    SqlColumns c;
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        std::string q = quoteIdentifier(def.fields[i].name);
        if (i) {
            c.list += ", ";
            c.holders += ", ";
            c.assigns += ", ";
        }
        c.list += q;
        c.holders += "?";
        c.assigns += q + " = ?";
    }
    return c;
}

}  // namespace

// Doubles a quote inside the name, so a"b becomes "a""b". Quoting is also what lets names such as
// "% Impervious" serve as columns.
std::string quoteIdentifier(std::string_view name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    q += '"';
    return q;
}

// ---- Table ----

Table::Table(TableDef def) : def_(std::move(def)) {
    if (def_.fields.empty()) throw TableError(def_.component + ": a table needs at least one field");
    // Gives row_ one null per field, so a field index is valid for value() even before the table
    // is opened.
    clearRow();
}

// An exception leaving a destructor would end the program. Code that must learn of a failed write
// has to call flush or close itself.
Table::~Table() {
    try {
        close();
    } catch (...) {
        // Nothing can be reported from here; close() itself rolls back what it cannot commit.
    }
}

void Table::setFolder(const std::filesystem::path& folder) {
    if (isOpen()) throw TableError(name() + ": Cannot perform this operation on an open dataset");
    folder_ = folder;
}

std::filesystem::path Table::path() const { return common::resolveCase(folder_ / def_.file()); }

// SQLite's message is that of the latest failed call on this connection, so this must run before
// other calls replace it.
void Table::dbFail(const std::string& what) const {
    std::string message = name() + ": " + what;
    if (db_) message += ": " + std::string(sqlite3_errmsg(db_));
    throw TableError(message);
}

sqlite3_stmt* Table::prepare(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        // After a failure st is null, and finalizing null does nothing. On success the caller owns
        // the statement and must finalize it.
        sqlite3_finalize(st);
        dbFail("cannot use table " + def_.tableName() + " of " + path().string());
    }
    return st;
}

void Table::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) dbFail(sql);
}

void Table::open() {
    // Opening an open table changes nothing: the position and a pending edit stay as they are.
    if (isOpen()) return;
    std::filesystem::path file = path();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw TableError("Table does not exist. File: " + file.string());
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It holds the message, so the
        // text is copied before the handle is closed.
        std::string message = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw TableError(name() + ": cannot open " + file.string() + ": " + message);
    }
    try {
        // Waits up to two seconds for a lock held by another connection before a call fails as
        // busy.
        sqlite3_busy_timeout(db_, 2000);
        // The rollback journal is deleted at the end of each transaction, so between transactions
        // the table is a single file that can be copied.
        exec("PRAGMA journal_mode=DELETE");
        SqlColumns c = sqlColumns(def_);
        std::string table = quoteIdentifier(def_.tableName());
        selectRow_ = prepare("SELECT " + c.list + " FROM " + table + " WHERE rowid = ?");
        // The statements are prepared once and reused for each row. The insert names all the
        // fields as columns, so a file that lacks one fails here and not at the first post.
        insertRow_ = prepare("INSERT INTO " + table + " (" + c.list + ") VALUES (" + c.holders + ")");
        updateRow_ = prepare("UPDATE " + table + " SET " + c.assigns + " WHERE rowid = ?");
        deleteRow_ = prepare("DELETE FROM " + table + " WHERE rowid = ?");
        // Only the ids are held in memory; a row's values are fetched when needed. The order of
        // rowids is the order of the rows.
        sqlite3_stmt* ids = prepare("SELECT rowid FROM " + table + " ORDER BY rowid");
        rowids_.clear();
        int rc;
        while ((rc = sqlite3_step(ids)) == SQLITE_ROW) rowids_.push_back(sqlite3_column_int64(ids, 0));
        sqlite3_finalize(ids);
        if (rc != SQLITE_DONE) dbFail("cannot read " + file.string());
    } catch (...) {
        // Statements must go before the connection, as sqlite3_close refuses while one is left.
        // Those not yet prepared are null, which finalize accepts. The table ends up closed, as it
        // was before the call.
        for (sqlite3_stmt* st : {selectRow_, insertRow_, updateRow_, deleteRow_}) sqlite3_finalize(st);
        selectRow_ = insertRow_ = updateRow_ = deleteRow_ = nullptr;
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
    state_ = State::Browse;
    pos_ = 0;
    eof_ = rowids_.empty();
    loadRow();
    notify(TableChange::Reset, 0);
}

void Table::close() {
    if (!isOpen()) return;
    std::string failure;
    // A pending row is posted and the transaction committed. A failure is kept as text for now, so
    // that the handle is released and the state reset before it is thrown.
    try {
        browse();
        flush();
    } catch (const std::exception& e) {
        failure = e.what();
        // Undoes the writes since the last commit, not just the one that failed.
        if (inTransaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        inTransaction_ = false;
    }
    for (sqlite3_stmt* st : {selectRow_, insertRow_, updateRow_, deleteRow_}) sqlite3_finalize(st);
    selectRow_ = insertRow_ = updateRow_ = deleteRow_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
    state_ = State::Inactive;
    rowids_.clear();
    clearRow();
    eof_ = true;
    // Listeners hear of the closing before a kept failure is thrown, so they do not go on showing
    // rows of a closed table.
    notify(TableChange::Reset, 0);
    if (!failure.empty()) throw TableError(failure);
}

// Commits what has been posted; a row still being edited is not included. If the commit fails,
// inTransaction_ stays true, so flush can be tried again or close can roll back.
void Table::flush() {
    if (!isOpen() || !inTransaction_) return;
    exec("COMMIT");
    inTransaction_ = false;
}

// One transaction spans many posts, which spares a commit per row. IMMEDIATE takes the write lock
// at once, so a competing writer is met here and not halfway through; it also keeps other writers
// out until flush or close.
void Table::beginWrite() {
    if (inTransaction_) return;
    exec("BEGIN IMMEDIATE");
    inTransaction_ = true;
}

void Table::requireOpen() const {
    if (!isOpen()) throw TableError(name() + ": Cannot perform this operation on a closed dataset");
}

void Table::clearRow() { row_.assign(def_.fields.size(), Value{}); }

// Fetches a row by id without touching the cursor or row_, which lets textAt read other rows.
std::vector<Table::Value> Table::readRow(long long rowid) {
    std::vector<Value> row(def_.fields.size());
    sqlite3_reset(selectRow_);
    sqlite3_bind_int64(selectRow_, 1, rowid);
    if (sqlite3_step(selectRow_) != SQLITE_ROW) {
        // The reset ends the read, so the statement does not keep a lock and can be bound again.
        sqlite3_reset(selectRow_);
        dbFail("cannot read a row");
    }
    for (int i = 0; i < fieldCount(); ++i) {
        Value& v = row[static_cast<std::size_t>(i)];
        // Goes by the type of the stored value, not by the field's kind, because SQLite lets a
        // column hold values of differing types. The conversions in Field therefore cope with any
        // of them.
        switch (sqlite3_column_type(selectRow_, i)) {
            case SQLITE_NULL: break;
            case SQLITE_INTEGER: v = static_cast<long long>(sqlite3_column_int64(selectRow_, i)); break;
            case SQLITE_FLOAT: v = sqlite3_column_double(selectRow_, i); break;
            default: {
                const unsigned char* t = sqlite3_column_text(selectRow_, i);
                // The length comes from SQLite and not from a terminating zero, so text with a
                // zero byte inside is kept whole.
                v = std::string(t ? reinterpret_cast<const char*>(t) : "",
                                static_cast<std::size_t>(sqlite3_column_bytes(selectRow_, i)));
            }
        }
    }
    sqlite3_reset(selectRow_);
    return row;
}

void Table::loadRow() {
    if (rowids_.empty()) {
        clearRow();
        return;
    }
    row_ = readRow(rowids_[static_cast<std::size_t>(pos_)]);
}

// The methods that move the cursor call this first, so pending changes are written and not lost.
// If the post fails, its exception stops the move.
void Table::browse() {
    if (state_ == State::Edit || state_ == State::Insert) post();
}

void Table::first() {
    requireOpen();
    browse();
    pos_ = 0;
    eof_ = rowids_.empty();
    loadRow();
}

// On the last row only eof_ is set; pos_ and the values stay there. With three rows the third call
// from the top reaches the end, and recNo is still 3.
void Table::next() {
    requireOpen();
    browse();
    if (pos_ + 1 < recordCount()) {
        ++pos_;
        eof_ = false;
        loadRow();
    } else {
        eof_ = true;
    }
}

// A closed table counts as being at its end, so a loop that runs until eof does nothing on it.
bool Table::eof() const { return !isOpen() || eof_ || rowids_.empty(); }

int Table::recNo() const {
    if (!isOpen() || rowids_.empty()) return 0;
    // A row not yet posted is numbered behind the last one: 4 in a table of three rows.
    if (state_ == State::Insert) return recordCount() + 1;
    return pos_ + 1;
}

void Table::moveTo(int row) {
    requireOpen();
    browse();
    // Checked after browse because posting a new row raises the count: after append on three rows,
    // moveTo(4) is valid.
    if (row < 1 || row > recordCount())
        throw TableError(name() + ": row " + std::to_string(row) + " is outside 1.." + std::to_string(recordCount()));
    pos_ = row - 1;
    eof_ = false;
    loadRow();
}

int Table::recordCount() const { return static_cast<int>(rowids_.size()); }
bool Table::isEmpty() const { return rowids_.empty(); }

// Opens the table if need be. Pending changes are dropped, not posted, as their row would be
// deleted anyway. Like other writes, the deletion is committed by flush or close.
void Table::emptyTable() {
    open();
    if (state_ != State::Browse) cancel();
    beginWrite();
    exec(("DELETE FROM " + quoteIdentifier(def_.tableName())).c_str());
    rowids_.clear();
    pos_ = 0;
    eof_ = true;
    clearRow();
    notify(TableChange::Reset, 0);
}

// The new row exists only in row_ until post. pos_ is left alone, so cancel returns to the row the
// cursor was on.
void Table::append() {
    requireOpen();
    browse();
    clearRow();
    state_ = State::Insert;
}

void Table::edit() {
    requireOpen();
    if (state_ != State::Browse) return;
    // With no row to edit, editing becomes inserting the first one.
    if (rowids_.empty()) {
        append();
        return;
    }
    state_ = State::Edit;
}

void Table::post() {
    requireOpen();
    if (state_ == State::Browse) return;
    // Both statements take the field values in the same order; the update needs the rowid as well.
    sqlite3_stmt* st = state_ == State::Insert ? insertRow_ : updateRow_;
    beginWrite();
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    for (int i = 0; i < fieldCount(); ++i) {
        const Value& v = row_[static_cast<std::size_t>(i)];
        // SQLite numbers parameters from 1. It also stores a NaN as null, so such a value reads
        // back as an empty field.
        if (auto d = std::get_if<double>(&v)) sqlite3_bind_double(st, i + 1, *d);
        else if (auto n = std::get_if<long long>(&v)) sqlite3_bind_int64(st, i + 1, *n);
        else if (auto s = std::get_if<std::string>(&v))
            sqlite3_bind_text(st, i + 1, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else sqlite3_bind_null(st, i + 1);
    }
    // The rowid is the parameter after the last field, number 4 in a table of three fields.
    if (state_ == State::Edit) sqlite3_bind_int64(st, fieldCount() + 1, rowids_[static_cast<std::size_t>(pos_)]);
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    // The state and row_ are still as they were, so after a failure the caller can correct the
    // values and post again, or cancel.
    if (rc != SQLITE_DONE) dbFail("cannot post a row");
    if (state_ == State::Insert) {
        // SQLite normally gives a new row an id above the highest one, so adding it at the end
        // keeps the list in the order a later open would read.
        rowids_.push_back(sqlite3_last_insert_rowid(db_));
        pos_ = recordCount() - 1;
        eof_ = false;
        state_ = State::Browse;
        notify(TableChange::Inserted, pos_ + 1);
    } else {
        // Set before the listeners are called, so one that moves the cursor does not post the same
        // row again.
        state_ = State::Browse;
        notify(TableChange::Changed, pos_ + 1);
    }
}

void Table::cancel() {
    requireOpen();
    if (state_ == State::Browse) return;
    state_ = State::Browse;
    // Reads the row back as last posted, committed or not. In an empty table the values become
    // null.
    loadRow();
}

void Table::deleteRecord() {
    requireOpen();
    // A row not yet posted has nothing in the file to delete, so dropping it is enough.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    state_ = State::Browse;
    if (rowids_.empty()) throw TableError(name() + ": Cannot perform this operation on an empty dataset");
    beginWrite();
    sqlite3_reset(deleteRow_);
    sqlite3_bind_int64(deleteRow_, 1, rowids_[static_cast<std::size_t>(pos_)]);
    int rc = sqlite3_step(deleteRow_);
    sqlite3_reset(deleteRow_);
    if (rc != SQLITE_DONE) dbFail("cannot delete a row");
    // Listeners get the number the row had, taken before pos_ can change.
    int deleted = pos_ + 1;
    rowids_.erase(rowids_.begin() + pos_);
    // The cursor stays at the same index, which is now the following row; deleting the last row
    // moves it back by one. With three rows, deleting row 2 leaves the former row 3 as row 2, so a
    // deleting loop must not also call next.
    if (pos_ >= recordCount() && pos_ > 0) --pos_;
    eof_ = rowids_.empty();
    loadRow();
    notify(TableChange::Deleted, deleted);
}

int Table::fieldIndex(std::string_view name) const {
    for (int i = 0; i < fieldCount(); ++i)
        if (common::iequals(def_.fields[static_cast<std::size_t>(i)].name, name)) return i;
    return -1;
}

// The result refers to the field and not to a value, so it can be kept while the cursor moves and
// spares repeating the search by name.
Field Table::field(std::string_view fieldName) {
    int i = fieldIndex(fieldName);
    if (i < 0) throw TableError(name() + ": Field '" + std::string(fieldName) + "' not found");
    return Field(*this, i);
}

Field Table::fieldAt(int index) {
    if (index < 0 || index >= fieldCount()) throw TableError(name() + ": no field number " + std::to_string(index));
    return Field(*this, index);
}

// Rows count from 1 and fields from 0. The cursor does not move, and a new row cannot be read here
// until it is posted.
std::string Table::textAt(int row, int fieldIndex) {
    requireOpen();
    if (row < 1 || row > recordCount() || fieldIndex < 0 || fieldIndex >= fieldCount())
        throw TableError(name() + ": no cell at row " + std::to_string(row));
    // The row being edited shows what was typed, as the cursor's own row does.
    if (row == pos_ + 1 && state_ == State::Edit) return fieldAt(fieldIndex).asString();
    return valueText(def_.fields[static_cast<std::size_t>(fieldIndex)], readRow(rowids_[static_cast<std::size_t>(row - 1)])[static_cast<std::size_t>(fieldIndex)]);
}

const Table::Value& Table::value(int index) const { return row_[static_cast<std::size_t>(index)]; }

// Field's setters end up here, so a write without edit or append is refused in one place. The kind
// is not checked; the setters convert the value beforehand.
void Table::setValue(int index, Value v) {
    requireOpen();
    if (state_ != State::Edit && state_ != State::Insert)
        throw TableError(name() + ": Dataset not in edit or insert mode");
    row_[static_cast<std::size_t>(index)] = std::move(v);
}

int Table::subscribe(Listener listener) {
    int id = nextListener_++;
    listeners_[id] = std::move(listener);
    return id;
}

void Table::unsubscribe(int id) { listeners_.erase(id); }

void Table::notify(TableChange change, int row) {
    // Since the copy is what is walked, a listener removed during the round still receives this
    // change.
    auto copy = listeners_;  // a listener may unsubscribe
    for (auto& [id, l] : copy) l(change, row);
}

void Table::create(const TableDef& def, const std::filesystem::path& folder) {
    if (def.fields.empty()) throw TableError(def.component + ": a table needs at least one field");
    std::filesystem::path file = common::resolveCase(folder / def.file());
    std::error_code ec;
    // An error is ignored here: if the old file is still there, creating its table again fails
    // below and is reported.
    std::filesystem::remove(file, ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // The handle is null only when SQLite could not allocate it, and then it has no message to
        // give.
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw TableError(def.component + ": cannot create " + file.string() + ": " + message);
    }
    // A new empty file needs no sync: should the machine fail now, it is simply made again.
    std::string sql = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=OFF; CREATE TABLE " + quoteIdentifier(def.tableName()) + " (";
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        if (i) sql += ", ";
        sql += quoteIdentifier(def.fields[i].name) + " " + declaredType(def.fields[i]);
    }
    sql += ")";
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before the buffer is freed, so the connection can be closed before the exception is
    // thrown.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw TableError(def.component + ": cannot create " + file.string() + ": " + message);
}

// A currency integer is a count of ten-thousandths, so 12345 stands for 1.2345, while a double in
// such a field is taken as it is. Null gives empty text.
std::string valueText(const FieldDef& f, const Table::Value& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto d = std::get_if<double>(&v)) return f.kind == FieldKind::Logical ? (*d != 0.0 ? "True" : "False") : floatToStr(*d);
    if (auto n = std::get_if<long long>(&v)) {
        switch (f.kind) {
            case FieldKind::Logical: return *n != 0 ? "True" : "False";
            case FieldKind::Currency: return floatToStr(static_cast<double>(*n) / 10000.0);
            default: return std::to_string(*n);
        }
    }
    return "";
}

// ---- Field ----

const FieldDef& Field::def() const { return table_->def_.fields[static_cast<std::size_t>(index_)]; }

// Null is not the same as empty text: setString("") on a text field stores an empty string, and
// isNull is then false.
bool Field::isNull() const { return std::holds_alternative<std::monostate>(table_->value(index_)); }

namespace {

std::string conversionMessage(const Table& t, const FieldDef& f, const std::string& text, const char* kind) {
    return "'" + text + "' is not a valid " + kind + " value for field '" + f.name + "' of table " + t.def().tableName();
}

}  // namespace

// Null and blank text read as 0; other text that is not a number throws.
double Field::asFloat() const {
    const Table::Value& v = table_->value(index_);
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto n = std::get_if<long long>(&v))
        return def().kind == FieldKind::Currency ? static_cast<double>(*n) / 10000.0 : static_cast<double>(*n);
    if (auto s = std::get_if<std::string>(&v)) {
        if (blank(*s)) return 0.0;
        double x = 0;
        if (!tryStrToFloat(*s, x)) throw TableError(conversionMessage(*table_, def(), *s, "floating point"));
        return x;
    }
    return 0.0;
}

// Only a failed conversion becomes 0; other kinds of exception pass through.
double Field::asFloatOr0() const {
    try {
        return asFloat();
    } catch (const TableError&) {
        return 0.0;
    }
}

int Field::asInteger() const {
    const Table::Value& v = table_->value(index_);
    long long n = 0;
    if (auto s = std::get_if<std::string>(&v)) {
        if (blank(*s)) return 0;
        int i = 0;
        if (!tryStrToInt(*s, i)) throw TableError(conversionMessage(*table_, def(), *s, "integer"));
        return i;
    }
    if (auto d = std::get_if<double>(&v)) {
        // Written as a negated comparison so that NaN is refused too. A value such as 2147483647.6
        // passes, rounds up to 2147483648 and is caught by the range check at the end.
        if (!(std::fabs(*d) < 2147483648.0)) throw TableError(conversionMessage(*table_, def(), floatToStr(*d), "integer"));
        n = roundToInteger(*d);
    } else if (auto i = std::get_if<long long>(&v)) {
        // Ties go to the even neighbour: a currency of 25000, that is 2.5, reads as 2.
        n = def().kind == FieldKind::Currency ? roundToInteger(static_cast<double>(*i) / 10000.0) : *i;
    }
    if (n < INT_MIN || n > INT_MAX) throw TableError(conversionMessage(*table_, def(), std::to_string(n), "integer"));
    return static_cast<int>(n);
}

std::string Field::asString() const { return valueText(def(), table_->value(index_)); }

bool Field::asBoolean() const {
    const Table::Value& v = table_->value(index_);
    if (auto s = std::get_if<std::string>(&v)) {
        if (s->empty()) return false;
        // The first letter alone decides, so "Yes" and "true" are true. Empty text is false, but
        // text that begins with a blank throws.
        char c = (*s)[0];
        if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return true;
        if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return false;
        throw TableError(conversionMessage(*table_, def(), *s, "boolean"));
    }
    return asFloat() != 0.0;
}

void Field::setFloat(double x) {
    switch (def().kind) {
        case FieldKind::Float: table_->setValue(index_, x); break;
        case FieldKind::Integer:
            if (!(std::fabs(x) < 2147483648.0)) throw TableError(conversionMessage(*table_, def(), floatToStr(x), "integer"));
            table_->setValue(index_, roundToInteger(x));
            break;
        case FieldKind::Currency:
            // Scaled by 10000 the limit becomes 9e18, which still fits in 64 bits. 12.34567 is
            // stored as 123457 and reads back as 12.3457.
            if (!(std::fabs(x) < 9.0e14)) throw TableError(conversionMessage(*table_, def(), floatToStr(x), "currency"));
            table_->setValue(index_, roundToInteger(x * 10000.0));
            break;
        case FieldKind::Logical: table_->setValue(index_, static_cast<long long>(x != 0.0)); break;
        case FieldKind::Text: table_->setValue(index_, cutText(floatToStr(x), def())); break;
    }
}

void Field::setInteger(long long i) {
    switch (def().kind) {
        case FieldKind::Integer:
            if (i < INT_MIN || i > INT_MAX) throw TableError(conversionMessage(*table_, def(), std::to_string(i), "integer"));
            table_->setValue(index_, i);
            break;
        case FieldKind::Text: table_->setValue(index_, cutText(std::to_string(i), def())); break;
        default: setFloat(static_cast<double>(i));
    }
}

// Text is stored as given, blanks included, up to the field's size. For the other kinds a blank
// means null, and the rest must convert or the call throws with the value unchanged.
void Field::setString(std::string_view s) {
    const FieldDef& f = def();
    if (f.kind == FieldKind::Text) {
        table_->setValue(index_, cutText(s, f));
        return;
    }
    if (blank(s)) {
        table_->setValue(index_, Table::Value{});
        return;
    }
    std::string text(s);
    if (f.kind == FieldKind::Logical) {
        // Only these whole words are accepted, in any case; asBoolean is looser and goes by the
        // first letter.
        std::string l = common::lower(text);
        if (l == "true" || l == "t" || l == "yes" || l == "y") setBoolean(true);
        else if (l == "false" || l == "f" || l == "no" || l == "n") setBoolean(false);
        else throw TableError(conversionMessage(*table_, f, text, "boolean"));
        return;
    }
    if (f.kind == FieldKind::Integer) {
        int i = 0;
        if (!tryStrToInt(text, i)) throw TableError(conversionMessage(*table_, f, text, "integer"));
        setInteger(i);
        return;
    }
    double x = 0;
    if (!tryStrToFloat(text, x)) throw TableError(conversionMessage(*table_, f, text, "floating point"));
    setFloat(x);
}

// Text gets the word cut to the field's size; in a field of size 1 that leaves "T" or "F", which
// asBoolean still reads correctly.
void Field::setBoolean(bool b) {
    if (def().kind == FieldKind::Text) table_->setValue(index_, cutText(b ? "True" : "False", def()));
    else if (def().kind == FieldKind::Logical || def().kind == FieldKind::Integer) table_->setValue(index_, static_cast<long long>(b));
    else setFloat(b ? 1.0 : 0.0);
}

// Goes through setValue like the other setters, so it too needs the table in edit or insert state.
void Field::clear() { table_->setValue(index_, Table::Value{}); }

}  // namespace vorta
