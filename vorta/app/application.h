#pragma once
// The whole program as one object: model, main window (controller and view), the Ui and the
// registry of the other windows, built in the order the program needs them.

#include "vorta/app/data_capture_editors.h"
#include "vorta/app/main_form.h"
#include "vorta/app/main_form_view.h"
#include "vorta/app/ui_qt.h"
#include "vorta/app/window_registry.h"
#include "vorta/model/data_module.h"
#include "vorta/model/model.h"

namespace vorta {

struct Application {
    Model model;
    DataModule DataModule1;
    DataCaptureEditors editors;
    LogMemo memo;
    WindowRegistry windows;
    QtUi ui{memo, windows};
    TMainForm form{model, DataModule1, ui, memo, windows};
    MainFormView view{form};

    // Registers the windows and runs the start-up; the message loop is the caller's.
    Application();
    // The windows go before the main window, which is their parent on screen.
    ~Application() { windows.clear(); }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

// Every window other than the main one, by name; each is created on its first use.
void registerWindows(Application& app);

}  // namespace vorta
