#include "vorta/app/command_boundary.h"

#include <exception>
#include <string>

namespace vorta {

namespace {

class RunFlagsGuard {
public:
    RunFlagsGuard(Model& m, Ui& ui) : m_(m), ui_(ui), stochasticRun_(m.StochasticRun) {}
    ~RunFlagsGuard() {
        m_.StochasticRun = stochasticRun_;
        ui_.endBusy();
    }
    RunFlagsGuard(const RunFlagsGuard&) = delete;
    RunFlagsGuard& operator=(const RunFlagsGuard&) = delete;

private:
    Model& m_;
    Ui& ui_;
    bool stochasticRun_;
};

}  // namespace

bool runCommandGuarded(Model& m, Ui& ui, const std::function<void()>& handler) {
    std::string error;
    {
        RunFlagsGuard guard(m, ui);
        try {
            handler();
            return true;
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "Unknown error";
        }
    }
    // shown after the cursor is back, so the box is not under an hourglass
    ui.message(error);
    return false;
}

}  // namespace vorta
