#pragma once
// Every menu, button, list or box handler of the program runs inside one guard: an error that
// reaches it is shown in a message box with its text, and however the outermost handler ends the
// cursor is the arrow again and the run flags are as they were before the command.

#include <functional>

#include "vorta/model/model.h"
#include "vorta/platform/ui.h"

namespace vorta {

class CommandBoundary {
public:
    CommandBoundary(Model& m, Ui& ui) : m_(m), ui_(ui) {}

    // Runs on every exit of an outermost command; the program puts the arrow back here (its Ui's
    // hourglass is not counted, so this is safe after a handler that already restored it).
    std::function<void()> afterCommand;

    // Returns true when the handler ran to its end.
    bool run(const std::function<void()>& handler);

private:
    Model& m_;
    Ui& ui_;
    int depth_ = 0;
};

}  // namespace vorta
