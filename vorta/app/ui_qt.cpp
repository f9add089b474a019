/*
 * Puts the program's messages, questions and choosers on screen with Qt and looks after the wait
 * cursor. The boxes are modal, so a call returns once the user has answered. beginBusy and endBusy
 * share one flag, which keeps setting and restoring the cursor in pairs.
 */
#include "vorta/app/ui_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <sstream>
#include <vector>

namespace vorta {

namespace {

const char* kTitle = "Vorta";

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The override cursor belongs to the application and would outlast this object if it went while
// busy.
QtUi::~QtUi() { endBusy(); }

void QtUi::message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, q(text), QMessageBox::Ok, parent_);
    box.exec();
}

void QtUi::errorMessage(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, kTitle, q(text), QMessageBox::Yes, parent_);
    box.exec();
}

bool QtUi::confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, kTitle, q(text), QMessageBox::Yes | QMessageBox::No, parent_);
    return box.exec() == QMessageBox::Yes;
}

Answer QtUi::confirmCancel(const std::string& text) {
    QMessageBox box(QMessageBox::Question, kTitle, q(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        // Any result other than Yes or No counts as Cancel.
        default: return Answer::Cancel;
    }
}

// One hourglass, not a stack: the old screen cursor was set, never pushed.
void QtUi::beginBusy() {
    // Nested calls set the cursor once, so the first endBusy ends the busy state for all of them.
    if (busy_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy_ = true;
}

void QtUi::endBusy() {
    if (!busy_) return;
    QApplication::restoreOverrideCursor();
    busy_ = false;
}

std::string QtUi::chooseFile(const std::string& title, const std::string& filter) {
    // A cancelled chooser gives an empty string, and so does the folder chooser below.
    return QFileDialog::getOpenFileName(parent_, q(title), QString(), q(qtFileFilter(filter))).toStdString();
}

std::string QtUi::chooseFolder(const std::string& title) {
    return QFileDialog::getExistingDirectory(parent_, q(title)).toStdString();
}

std::string qtFileFilter(const std::string& filter) {
    if (filter.find('|') == std::string::npos) return filter;
    std::vector<std::string> parts;
    std::stringstream in(filter);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    std::string out;
    // Parts are taken in pairs, so a name without a pattern is dropped: "Text|*.txt|All" gives
    // "Text (*.txt)".
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns = parts[i + 1];
        // Qt separates patterns with spaces and whole filters with ";;", so "Data|*.a;*.b" becomes
        // "Data (*.a *.b)".
        for (char& c : patterns)
            if (c == ';') c = ' ';
        if (!out.empty()) out += ";;";
        out += parts[i] + " (" + patterns + ")";
    }
    return out;
}

}  // namespace vorta
