#pragma once
// Every menu, button, list or box handler of the program runs inside one guard: an error that
// reaches it is shown in a message box with its text, and however the handler ends the cursor
// is the arrow again and the run flags are as they were before the command.

#include <functional>

#include "vorta/model/model.h"
#include "vorta/platform/ui.h"

namespace vorta {

// Returns true when the handler ran to its end.
bool runCommandGuarded(Model& m, Ui& ui, const std::function<void()>& handler);

}  // namespace vorta
