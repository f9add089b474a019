#include "vorta/app/command_boundary.h"

#include <exception>
#include <string>

namespace vorta {

namespace {

// Puts back what a command may leave behind, on every exit of the outermost command.
class CommandScope {
public:
    CommandScope(Model& m, std::function<void()>& after, int& depth)
        : m_(m), after_(after), depth_(depth), stochasticRun_(m.StochasticRun) {
        ++depth_;
    }
    ~CommandScope() {
        if (--depth_ != 0) return;
        m_.StochasticRun = stochasticRun_;
        if (after_) after_();
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    Model& m_;
    std::function<void()>& after_;
    int& depth_;
    bool stochasticRun_;
};

}  // namespace

bool CommandBoundary::run(const std::function<void()>& handler) {
    std::string error;
    {
        CommandScope scope(m_, afterCommand, depth_);
        try {
            handler();
            return true;
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "Unknown error";
        }
        // the hourglass the failed handler left on
        if (depth_ == 1) ui_.endBusy();
    }
    ui_.message(error);
    return false;
}

}  // namespace vorta
