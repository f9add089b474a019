#pragma once
// For tests: the main window's controller with the model, tables, memo, windows and recording Ui
// it works on. A fixture that maps "c:" lists `DriveC` before this among its bases, so the drive
// outlives the tables.

#include <algorithm>
#include <string>

#include "vorta/app/main_form.h"
#include "vorta/platform/recording_ui.h"

namespace vorta::testing {

struct MainFormParts {
    Model m;
    DataModule tables;
    LogMemo memo;
    WindowRegistry windows;
    RecordingUi ui;
    TMainForm form{m, tables, ui, memo, windows};

    // File > "Select exisiting project", then the project and the scenario clicked in the two
    // lists; false, with nothing clicked after it, where the command fails or a name is missing.
    bool openScenario(const std::string& project, const std::string& scenario) {
        if (!form.runCommand("Selectexisitingproject1")) return false;
        return click(form.lbAreas, project) && click(form.ListBox1, scenario);
    }

private:
    bool click(ListBox& list, const std::string& item) {
        const auto it = std::find(list.items.begin(), list.items.end(), item);
        if (it == list.items.end()) return false;
        form.listClick(list, static_cast<int>(it - list.items.begin()));
        return true;
    }
};

}  // namespace vorta::testing
