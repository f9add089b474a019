/*
 * Shows the rows of a TformOpsError in a two-column grid that cannot be edited. The constructor
 * builds the empty grid once, and refresh() copies the form's present contents into it before each
 * modal run. The form is held by reference and must outlive the window.
 */
#include "vorta/app/ops_error_view.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorta {

OpsErrorView::OpsErrorView(const TformOpsError& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName(TformOpsError::WindowName);
    auto* layout = new QVBoxLayout(this);
    grid_ = new QTableWidget(this);
    grid_->setObjectName("StringGrid1");
    grid_->setColumnCount(2);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_);
    resize(480, 300);
}

void OpsErrorView::refresh() {
    setWindowTitle(QString::fromStdString(form_.Caption));
    QStringList headings;
    for (const std::string& h : form_.Headings) headings << QString::fromStdString(h);
    grid_->setHorizontalHeaderLabels(headings);
    // The rows must exist before setItem() can fill them, and a smaller count drops rows left from
    // an earlier showing.
    grid_->setRowCount(static_cast<int>(form_.Rows.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const TformOpsError::Row& row = form_.Rows[static_cast<std::size_t>(r)];
        // The grid takes ownership of the items and deletes the ones they replace.
        grid_->setItem(r, 0, new QTableWidgetItem(QString::number(row.channel)));
        grid_->setItem(r, 1, new QTableWidgetItem(QString::number(row.node)));
    }
}

bool OpsErrorView::showModal() {
    refresh();
    return exec() == QDialog::Accepted;
}

}  // namespace vorta
