/*
 * Presents a table to Qt views by reading cells from it on demand, so no cell text is kept here.
 * Edits, inserts and deletes go the other way, through the table's cursor, and are flushed before
 * the call returns. What the grid then shows is driven by the table's notifications, which come
 * back through the listener each constructor subscribes. Qt counts rows from 0 and the table from
 * 1, so row numbers shift by one at this border.
 */
#include "vorta/platform/table_model_qt.h"

namespace vorta {

TableModel::TableModel(Table& table, Ui* ui, QObject* parent) : QAbstractTableModel(parent), table_(table), ui_(ui) {
    for (int i = 0; i < table_.fieldCount(); ++i) columns_.push_back(i);
    subscription_ = table_.subscribe([this](TableChange c, int row) { tableChanged(c, row); });
}

// Names are resolved before subscribing: if one is unknown the constructor throws, the destructor
// never runs, and a listener already registered would keep a dangling `this`.
TableModel::TableModel(Table& table, const std::vector<std::string>& columns, Ui* ui, QObject* parent)
    : QAbstractTableModel(parent), table_(table), ui_(ui) {
    for (const std::string& name : columns) {
        int i = table_.fieldIndex(name);
        if (i < 0) throw TableError(table_.name() + ": Field '" + name + "' not found");
        columns_.push_back(i);
    }
    subscription_ = table_.subscribe([this](TableChange c, int row) { tableChanged(c, row); });
}

// The listener captures `this`, so it has to go before the model does. The table is held by
// reference and must outlive the model.
TableModel::~TableModel() { table_.unsubscribe(subscription_); }

// `row` is the table's 1-based number: a change to row 2 repaints model row 1 across the shown
// columns.
void TableModel::tableChanged(TableChange change, int row) {
    if (change == TableChange::Changed) {
        emit dataChanged(index(row - 1, 0), index(row - 1, columnCount() - 1));
        return;
    }
    // Rows came or went under the grid: show the table afresh.
    beginResetModel();
    endResetModel();
}

void TableModel::refuse(const std::string& text) const {
    if (ui_) ui_->message(text);
}

int TableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells have no children in a flat table. A closed table
    // counts as empty, which also makes `data`, `setData` and `removeRows` turn down their
    // requests.
    if (parent.isValid() || !table_.isOpen()) return 0;
    return table_.recordCount();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    if (index.row() >= rowCount() || index.column() >= columnCount()) return {};
    // `textAt` leaves the cursor alone, so a repaint cannot disturb a routine walking the table or
    // post its pending edit.
    return QString::fromStdString(table_.textAt(index.row() + 1, columns_[static_cast<std::size_t>(index.column())]));
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= columnCount()) return {};
    // Two lookups: section to field index, then field index to the catalogue's name. A column
    // requested as "node name" is therefore headed "Node Name".
    return QString::fromStdString(table_.def().fields[static_cast<std::size_t>(columns_[static_cast<std::size_t>(section)])].name);
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()) return false;
    try {
        table_.moveTo(index.row() + 1);
        table_.edit();
        table_.fieldAt(columns_[static_cast<std::size_t>(index.column())]).setString(value.toString().toStdString());
        table_.post();
        // Posting alone leaves the row in the open transaction; the flush commits it for other
        // connections to the file.
        table_.flush();
    } catch (const TableError& e) {
        // A refused value leaves the edit pending, and the next cursor move would post it;
        // cancelling restores browsing first.
        if (table_.isOpen()) table_.cancel();
        refuse(e.what());
        return false;
    }
    return true;
}

bool TableModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (!insertAllowed_ || parent.isValid() || count < 1 || !table_.isOpen()) return false;
    (void)row;
    try {
        for (int i = 0; i < count; ++i) {
            table_.append();
            table_.post();
        }
        table_.flush();
    } catch (const TableError& e) {
        refuse(e.what());
        return false;
    }
    return true;
}

bool TableModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (!deleteAllowed_ || parent.isValid() || count < 1 || row < 0 || row + count > rowCount()) return false;
    try {
        for (int i = 0; i < count; ++i) {
            // The position stays the same because later rows move up after a delete: with row 1
            // and count 2, table row 2 is deleted twice, taking the original rows 2 and 3.
            table_.moveTo(row + 1);
            table_.deleteRecord();
        }
        table_.flush();
    } catch (const TableError& e) {
        refuse(e.what());
        return false;
    }
    return true;
}

}  // namespace vorta
