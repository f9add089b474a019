#pragma once
// A Ui for tests: stores every call in order and answers from a script. Questions without a
// scripted answer get the defaults (Yes, OK, no file chosen); a window may be given an action
// that runs when it is shown, as the person at the window would act.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vorta/platform/ui.h"

namespace vorta {

struct UiCall {
    enum class Kind { Message, Confirm, ConfirmCancel, LogLine, LogClear, ErrorLog, BeginBusy, EndBusy, RunModal,
                      ChooseFile, ChooseFolder, ErrorMessage };
    Kind kind;
    std::string text;                // message, question, log line, window name or chooser title
    std::vector<std::string> lines;  // the red error lines
    std::string answer;              // what was answered: "Yes", "No", "Cancel", "OK", a path
};

class RecordingUi : public Ui {
public:
    // Answers, taken in order; each kind has its own queue.
    RecordingUi& answerConfirm(bool yes);
    RecordingUi& answerConfirmCancel(Answer a);
    RecordingUi& answerModal(bool ok);
    RecordingUi& answerFile(std::string path);  // empty: cancelled
    RecordingUi& answerFolder(std::string path);
    // Runs when the named window is shown; its result is the window's modal result.
    RecordingUi& onModal(const std::string& windowName, std::function<bool()> action);

    void message(const std::string& text) override;
    void errorMessage(const std::string& text) override;
    bool confirm(const std::string& text) override;
    Answer confirmCancel(const std::string& text) override;
    void logLine(const std::string& line) override;
    void logClear() override;
    void errorLog(const std::vector<std::string>& lines) override;
    void beginBusy() override;
    void endBusy() override;
    bool runModal(const std::string& windowName) override;
    std::string chooseFile(const std::string& title, const std::string& filter) override;
    std::string chooseFolder(const std::string& title) override;

    const std::vector<UiCall>& calls() const { return calls_; }
    // The log memo as it stands: its lines and whether it has turned red.
    const std::vector<std::string>& log() const { return log_; }
    bool logIsRed() const { return red_; }
    int busyDepth() const { return busy_; }
    // The texts of the message boxes, plain and error ones, in order.
    std::vector<std::string> messages() const;
    // One line per call ("confirm: Delete? -> No", "log: Reading data", "error: a | b",
    // "error box: Error reading Hydro data"), for compact checks.
    std::vector<std::string> transcript() const;

private:
    std::vector<UiCall> calls_;
    std::vector<std::string> log_;
    bool red_ = false;
    int busy_ = 0;
    std::deque<bool> confirms_;
    std::deque<Answer> confirmCancels_;
    std::deque<bool> modals_;
    std::deque<std::string> files_;
    std::deque<std::string> folders_;
    std::map<std::string, std::function<bool()>> modalActions_;
};

const char* answerText(Answer a);

}  // namespace vorta
