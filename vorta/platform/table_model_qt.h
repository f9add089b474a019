#pragma once
// A data-bound grid's model over a table: every field in table order or a given list of
// columns; an edit in a cell is posted to the table at once. Inserting and deleting rows can be
// switched off, as they must be for tables read row k = node k. The grid refreshes when a routine
// empties and refills the table.

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "vorta/platform/table.h"
#include "vorta/platform/ui.h"

namespace vorta {

class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `ui` (may be null) shows a value that the table refuses.
    explicit TableModel(Table& table, Ui* ui = nullptr, QObject* parent = nullptr);
    TableModel(Table& table, const std::vector<std::string>& columns, Ui* ui = nullptr, QObject* parent = nullptr);
    ~TableModel() override;

    void setInsertAllowed(bool allowed) { insertAllowed_ = allowed; }
    void setDeleteAllowed(bool allowed) { deleteAllowed_ = allowed; }
    bool insertAllowed() const { return insertAllowed_; }
    bool deleteAllowed() const { return deleteAllowed_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Rows are appended at the end of the table, as the table keeps its rows.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    void tableChanged(TableChange change, int row);
    void refuse(const std::string& text) const;

    Table& table_;
    Ui* ui_;
    std::vector<int> columns_;  // field indexes
    int subscription_ = 0;
    bool insertAllowed_ = true;
    bool deleteAllowed_ = true;
};

}  // namespace vorta
