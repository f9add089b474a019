/*
 * Shows the fields of a TfrmRunSettings as a dialog and writes them back when the button is
 * pressed. The constructor builds the widgets once, showModal fills them from the form before each
 * display, and saveAndExit copies them back and runs the form's callback. The form is held by
 * reference and must outlive the view.
 */
#include "vorta/app/run_settings_view.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <exception>

namespace vorta {

namespace {

// The order ties index 0 to Edit1 and index 7 to Edit8, matching edits_; i must stay within 0 to
// 7.
EditBox* boxOf(TfrmRunSettings& f, int i) {
    EditBox* boxes[8] = {&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4, &f.Edit5, &f.Edit6, &f.Edit7, &f.Edit8};
    return boxes[i];
}

}  // namespace

RunSettingsView::RunSettingsView(TfrmRunSettings& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName(TfrmRunSettings::WindowName);
    setWindowTitle("Run Settings");
    auto* layout = new QFormLayout(this);
    for (int i = 0; i < 8; ++i) {
        EditBox* box = boxOf(form, i);
        edits_[i] = new QLineEdit(this);
        edits_[i]->setObjectName(QString("Edit%1").arg(i + 1));
        edits_[i]->setReadOnly(!box->enabled);
        layout->addRow(QString::fromStdString(box->caption), edits_[i]);
    }
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo1");
    memo_->setReadOnly(true);
    layout->addRow(memo_);
    auto* save = new QPushButton("Save and exit", this);
    save->setObjectName("SaveRunSettings");
    layout->addRow(save);
    connect(save, &QPushButton::clicked, this, [this] { saveAndExit(); });
}

void RunSettingsView::saveAndExit() {
    // The texts go back first, so that the callback finds the typed values in the form.
    for (int i = 0; i < 8; ++i) boxOf(form_, i)->text = edits_[i]->text().toStdString();
    try {
        if (form_.SaveRunSettings) form_.SaveRunSettings();
    } catch (const std::exception& e) {
        // The exception is shown here so that it does not pass into Qt's event loop; the dialog
        // closes as accepted afterwards.
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
    }
    accept();
}

bool RunSettingsView::showModal() {
    for (int i = 0; i < 8; ++i) edits_[i]->setText(QString::fromStdString(boxOf(form_, i)->text));
    QStringList lines;
    for (const std::string& line : form_.Memo1.lines) lines << QString::fromStdString(line);
    memo_->setPlainText(lines.join('\n'));
    return exec() == QDialog::Accepted;
}

}  // namespace vorta
