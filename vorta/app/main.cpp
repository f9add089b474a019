/*
 * Starts Qt first, then builds the application, shows its view and returns the event loop's exit
 * code.
 */
#include <QApplication>

#include "vorta/app/application.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    vorta::Application app;
    app.view.show();
    return qt.exec();
}
