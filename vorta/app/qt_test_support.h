#pragma once
// For the Qt tests: one offscreen application for the test program, and closing the next modal
// dialog from inside the event loop it runs. For tests only.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>

namespace vorta::testing {

inline QApplication& qtApp() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "vorta_app_tests";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv);
}

// Once the next dialog shows (polling the event loop it runs), hands it to `inspect` and closes it.
inline void whenNextDialogShows(std::function<void(QDialog&)> inspect) {
    QTimer::singleShot(10, [inspect] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            inspect(*dialog);
            dialog->done(QDialog::Accepted);
            return;
        }
        whenNextDialogShows(inspect);
    });
}

// Closes the next dialog once it shows, keeping a message box's text.
inline void closeNextDialog(std::string* text = nullptr) {
    whenNextDialogShows([text](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog); box && text) *text = box->text().toStdString();
    });
}

}  // namespace vorta::testing
