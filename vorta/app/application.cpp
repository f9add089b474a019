/*
 * Connects the parts that Application holds and brings the program up. Message parent,
 * after-command hook and window factories are set before startUp, so they are in place for
 * whatever it triggers; the view is refreshed last to show the outcome.
 */
#include "vorta/app/application.h"

#include <memory>

#include "vorta/app/ops_error_view.h"
#include "vorta/app/prgm_setup_view.h"
#include "vorta/app/run_settings_view.h"
#include "vorta/app/start_up.h"

namespace vorta {

Application::Application() {
    ui.setParentWidget(&view);
    form.boundary().afterCommand = [this] { ui.endBusy(); };
    registerWindows(*this);
    startUp(model, form, DataModule1);
    view.refresh();
}

void registerWindows(Application& app) {
    app.windows.add("frmPrgmSetup", [&app] { return std::make_unique<PrgmSetupView>(app.form.frmPrgmSetup, &app.view); });
    app.windows.add(TfrmRunSettings::WindowName,
                    [&app] { return std::make_unique<RunSettingsView>(app.form.frmRunSettings, &app.view); });
    app.windows.add(TformOpsError::WindowName,
                    [&app] { return std::make_unique<OpsErrorView>(app.form.formOpsError, &app.view); });
}

}  // namespace vorta
