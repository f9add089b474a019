/*
 * Builds a fresh Application for each window test and checks that the drawn widgets agree with the
 * data behind them. The tests look widgets up by object name, act on them or on app.form and
 * app.ui, then compare widget state, model flags and command results. Qt needs a QApplication
 * before the first widget, so qtApp() runs before Application is constructed. Where a dialog is
 * expected, closeNextDialog() is called beforehand, because a modal dialog returns only once it is
 * closed. The last test needs no window and checks the file filter conversion alone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <stdexcept>
#include <string>

#include "vorta/app/application.h"
#include "vorta/app/qt_test_support.h"

namespace vorta {
namespace {

using testing::closeNextDialog;
using testing::qtApp;

TEST(MainFormView, OffscreenStart) {
    qtApp();
    Application app;
    // isVisible() is true only when the widget and its parents are shown, so the visibility checks
    // below depend on this call.
    app.view.show();
    EXPECT_EQ(app.view.windowTitle().toStdString(), "Vorta Home Page");
    EXPECT_EQ(app.view.findChild<QPlainTextEdit*>("Memo1")->toPlainText().toStdString(), "Vorta Vesion 3.4, Dec 2012");
    struct Box {
        const char* name;
        const char* caption;
        bool checked;
    };
    const Box modes[] = {{"cbRecce", "Reconnaissance", false},
                         {"cbSysAnalysis", "System Analysis", true},
                         {"cbResOp", "Reservoir Operation", false},
                         {"cbPlanning", "Future scenarios", false}};
    for (const Box& b : modes) {
        auto* w = app.view.findChild<QCheckBox*>(b.name);
        // A missing box ends the test here, before the null pointer would be used.
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(w->text().toStdString(), b.caption);
        EXPECT_EQ(w->isChecked(), b.checked) << b.name;
        EXPECT_TRUE(w->isVisible()) << b.name;
    }
    auto* options = app.view.findChild<QGroupBox*>("RunOptions");
    EXPECT_EQ(options->title().toStdString(), "Run Options");
    EXPECT_FALSE(options->isVisible());
    const Box ticks[] = {{"cbGush", "Gush Forestry", true},         {"cbGroundWater", "Ground water", false},
                         {"cbWaterQuality", "Water quality", false},  {"cbSaveDurCurves", "Save duration curves", true},
                         {"cbHistGrowth", "Historical growth", false}, {"cbAcruAff", "Acru Forestry (2009", false},
                         {"cbAlienVeg", "Alien Veg", true},           {"cbAlluviumOption", "Alluvium Option", false}};
    for (const Box& b : ticks) {
        auto* w = app.view.findChild<QCheckBox*>(b.name);
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(w->text().toStdString(), b.caption);
        EXPECT_EQ(w->isChecked(), b.checked) << b.name;
    }
    EXPECT_FALSE(app.view.findChild<QCheckBox*>("cbAcruAff")->isEnabled());
    // isHidden() tells the box's own state; isVisible() would also be false merely because a
    // parent is hidden.
    EXPECT_TRUE(app.view.findChild<QCheckBox*>("cbAlluviumOption")->isHidden());
    for (const char* name : {"Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12"})
        EXPECT_TRUE(app.view.findChild<QLineEdit*>(name)->text().isEmpty()) << name;
    // These are the actions the view has drawn; the last two checks of this test read the menu
    // data in app.form.Menu instead.
    for (const char* id : {"Edit1", "Run1", "Output1", "Saveas1", "SaveData1", "Setupdatafiles1"})
        EXPECT_FALSE(app.view.action(id)->isEnabled()) << id;
    EXPECT_TRUE(app.view.action("Exit1")->isEnabled());
    EXPECT_EQ(app.view.action("Exit1")->text().toStdString(), "E&xit");
    // design state enabled; greyed on screen until their issue registers a handler
    EXPECT_TRUE(app.form.Menu.find("NewProject1")->enabled);
    EXPECT_TRUE(app.form.Menu.find("Selectexisitingproject1")->enabled);
}

TEST(MainFormView, ClickingABoxKeepsTheModelFlagInStep) {
    qtApp();
    Application app;
    app.view.show();
    // The group starts hidden, and the changed form data reaches the widgets through refresh().
    app.form.RunOptions.visible = true;
    app.view.refresh();
    auto* w = app.view.findChild<QCheckBox*>("cbGroundWater");
    // The box starts unticked, so a single click must set the model flag to true.
    w->click();
    EXPECT_TRUE(app.model.GroundWater);
    // The other direction: the state is changed in the form data and refresh() carries it to the
    // widget.
    app.form.cbGroundWater.setChecked(false);
    app.view.refresh();
    EXPECT_FALSE(w->isChecked());
}

TEST(MainFormView, ThrowingCommandShowsItsTextAndLeavesTheArrow) {
    qtApp();
    Application app;
    app.form.registerCommand("Boom1", [&] {
        // The handler sets the busy state and throws before clearing it, so the checks after
        // runCommand() prove that the clearing happens outside the handler.
        app.ui.beginBusy();
        throw std::runtime_error("Cannot open file c:\\vorta\\data\\x.txt");
    });
    std::string shown;
    closeNextDialog(&shown);
    EXPECT_FALSE(app.form.runCommand("Boom1"));
    EXPECT_EQ(shown, "Cannot open file c:\\vorta\\data\\x.txt");
    // Qt returns null here only when no override cursor is left on its stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(app.ui.busy());
    // A failed command must not block the next one, which runs once and reports true.
    int ran = 0;
    app.form.registerCommand("Fine1", [&] { ++ran; });
    EXPECT_TRUE(app.form.runCommand("Fine1"));
    EXPECT_EQ(ran, 1);
}

TEST(MainFormView, LogAndRedErrorLog) {
    qtApp();
    Application app;
    auto* memo = app.view.findChild<QPlainTextEdit*>("Memo1");
    // Copied before any logging, so the last check can prove that the memo did not start out red.
    const QColor normal = memo->palette().color(QPalette::Base);
    app.ui.logLine("Reading data");
    EXPECT_EQ(memo->toPlainText().toStdString(), "Vorta Vesion 3.4, Dec 2012\nReading data");
    // Replaces the whole text, including the start-up line, where logLine() appends.
    app.ui.errorLog({"Error at channel 4", "Check system connectivity"});
    EXPECT_EQ(memo->toPlainText().toStdString(), "Error at channel 4\nCheck system connectivity");
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(255, 0, 0));
    app.ui.logClear();
    app.ui.logLine("Starting Network simulation");
    EXPECT_EQ(memo->toPlainText().toStdString(), "Starting Network simulation");
    // logClear() empties the text but leaves the background, so the memo is still red for the new
    // line.
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_NE(normal, QColor(255, 0, 0));
}

TEST(MainFormView, NamedModalWindowIsCreatedOnceAndKept) {
    qtApp();
    Application app;
    EXPECT_FALSE(app.windows.created("frmPrgmSetup"));
    // The dialog loads this text into its edit and writes it back on closing, so it must come
    // through unchanged.
    app.form.frmPrgmSetup.Edit3.text = "c:\\wr2005";
    closeNextDialog();
    app.ui.runModal("frmPrgmSetup");
    EXPECT_TRUE(app.windows.created("frmPrgmSetup"));
    // Equal addresses show that get() hands out the kept window and does not build another.
    ModalWindow* first = &app.windows.get("frmPrgmSetup");
    EXPECT_EQ(first, &app.windows.get("frmPrgmSetup"));
    EXPECT_EQ(app.form.frmPrgmSetup.Edit3.text, "c:\\wr2005");
    EXPECT_THROW(app.ui.runModal("NoSuchWindow"), std::runtime_error);
}

TEST(QtFileFilter, Cases) {
    // Caption and pattern alternate between the bars: two pairs become two Qt filters joined by
    // ";;".
    EXPECT_EQ(qtFileFilter("Text files|*.txt|All|*.*"), "Text files (*.txt);;All (*.*)");
    // Several patterns of one filter are parted by ";" on the way in and by a blank for Qt.
    EXPECT_EQ(qtFileFilter("Series|*.inc;*.irr"), "Series (*.inc *.irr)");
    // Text without a bar has no caption to split off and passes through unchanged.
    EXPECT_EQ(qtFileFilter("*.txt"), "*.txt");
}

}  // namespace
}  // namespace vorta
