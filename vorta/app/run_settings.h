#pragma once
// The dialog "Run Settings" of File "Save as": the open scenario's name, the four run titles, the
// two years and the name of the new scenario.

#include <functional>

#include "vorta/app/controls.h"

namespace vorta {

struct TfrmRunSettings {
    static constexpr const char* WindowName = "frmRunSettings";

    TfrmRunSettings() {
        Edit1.caption = "Scenario";
        Edit2.caption = "Title 1";
        Edit3.caption = "Title 2";
        Edit4.caption = "Title 3";
        Edit5.caption = "Title 4";
        Edit6.caption = "Start year";
        Edit7.caption = "End year";
        Edit8.caption = "New scenario name";
        Edit1.enabled = false;
    }
    EditBox Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8;
    LogMemo Memo1;
    // "Save and exit"; the dialog closes after it.
    std::function<void()> SaveRunSettings;
};

}  // namespace vorta
