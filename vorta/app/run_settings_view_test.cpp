/*
 * Opens the run settings dialog, types into it and presses its button from inside its own modal
 * loop, then checks what the save callback saw.
 */
#include "vorta/app/run_settings_view.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "vorta/app/qt_test_support.h"

namespace vorta {
namespace {

TEST(RunSettingsWindow, ShowsTheFieldsAndSavesWhatWasTyped) {
    testing::qtApp();
    TfrmRunSettings form;
    form.Edit1.text = "S1";
    form.Edit2.text = "Title one";
    form.Edit6.text = "1920";
    std::vector<std::string> seen;
    form.SaveRunSettings = [&] { seen = {form.Edit2.text, form.Edit6.text, form.Edit8.text}; };
    RunSettingsView view(form);
    std::string shownName;
    bool nameEditable = true;
    // Has to be queued before showModal, which blocks until the dialog closes; the captured locals
    // outlive that call.
    testing::whenNextDialogShows([&](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("Edit1");
        ASSERT_NE(name, nullptr);
        shownName = name->text().toStdString();
        nameEditable = !name->isReadOnly();
        dialog.findChild<QLineEdit*>("Edit8")->setText("S2");
        dialog.findChild<QPushButton*>("SaveRunSettings")->click();
    });
    EXPECT_TRUE(view.showModal());
    EXPECT_EQ(view.windowTitle().toStdString(), "Run Settings");
    EXPECT_EQ(shownName, "S1");
    EXPECT_FALSE(nameEditable);
    // The title and the year come back as they were filled in, and only "S2" was typed.
    EXPECT_EQ(seen, (std::vector<std::string>{"Title one", "1920", "S2"}));
}

}  // namespace
}  // namespace vorta
