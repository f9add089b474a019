/*
 * Carries four texts from the form into line edits, runs the dialog and carries them back.
 */
#include "vorta/app/prgm_setup_view.h"

#include <QFormLayout>
#include <QLineEdit>

namespace vorta {

PrgmSetupView::PrgmSetupView(TfrmPrgmSetup& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName("frmPrgmSetup");
    setWindowTitle("Program Setup");
    auto* layout = new QFormLayout(this);
    // Sets the row order on screen, with Edit2 above Edit1. The names below and the array in
    // showModal() must keep the same order, or texts would land in the wrong box.
    EditBox* boxes[4] = {&form.Edit2, &form.Edit1, &form.Edit3, &form.Edit4};
    const char* names[4] = {"Edit2", "Edit1", "Edit3", "Edit4"};
    for (int i = 0; i < 4; ++i) {
        edits_[i] = new QLineEdit(this);
        edits_[i]->setObjectName(names[i]);
        layout->addRow(QString::fromStdString(boxes[i]->caption), edits_[i]);
    }
}

bool PrgmSetupView::showModal() {
    EditBox* boxes[4] = {&form_.Edit2, &form_.Edit1, &form_.Edit3, &form_.Edit4};
    for (int i = 0; i < 4; ++i) edits_[i]->setText(QString::fromStdString(boxes[i]->text));
    const int result = exec();
    // Copied back whatever the result, since closing the window, the usual way out, counts as
    // rejected.
    for (int i = 0; i < 4; ++i) boxes[i]->text = edits_[i]->text().toStdString();
    return result == QDialog::Accepted;
}

}  // namespace vorta
