#pragma once
// For tests: the main window's controller with the model, tables, memo, windows and recording Ui
// it works on. A fixture that maps "c:" lists `DriveC` before this among its bases, so the drive
// outlives the tables.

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
};

}  // namespace vorta::testing
