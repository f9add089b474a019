#pragma once
// How model, simulation, editors and plots reach the person. The program's Qt implementation
// lives with the main window; tests use a recording fake.

#include <string>
#include <vector>

namespace vorta {

enum class Answer { Yes, No, Cancel, Ok };

class Ui {
public:
    virtual ~Ui() = default;

    virtual void message(const std::string& text) = 0;                  // OK box
    // An error box with one Yes button; a Ui without such a box shows the plain one.
    virtual void errorMessage(const std::string& text) { message(text); }
    virtual bool confirm(const std::string& text) = 0;                  // Yes/No
    virtual Answer confirmCancel(const std::string& text) = 0;          // Yes/No/Cancel

    // The main window's log memo.
    virtual void logLine(const std::string& line) = 0;
    virtual void logClear() = 0;
    // The red error log: cleared, turned red (it stays red) and written.
    virtual void errorLog(const std::vector<std::string>& lines) = 0;

    virtual void beginBusy() = 0;  // hourglass
    virtual void endBusy() = 0;

    // A named modal window; returns its modal result (true for OK).
    virtual bool runModal(const std::string& windowName) = 0;
    // File and folder choosers; empty when cancelled.
    virtual std::string chooseFile(const std::string& title, const std::string& filter) = 0;
    virtual std::string chooseFolder(const std::string& title) = 0;
};

// Hourglass for the length of a scope, put back however the scope ends.
class BusyCursor {
public:
    explicit BusyCursor(Ui& ui) : ui_(ui) { ui_.beginBusy(); }
    ~BusyCursor() { ui_.endBusy(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Ui& ui_;
};

}  // namespace vorta
