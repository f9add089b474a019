/*
 * Stands in for the person at the screen: calls are appended to one list together with their
 * answers, which come from queues filled beforehand. The log lines, the red flag and the busy
 * depth are kept beside that list as the current state, while messages and transcript are worked
 * out from the list on request. Questions take their answer first and are recorded afterwards,
 * except a modal window, which is recorded before it runs.
 */
#include "vorta/platform/recording_ui.h"

namespace vorta {

namespace {

// An empty queue yields the fallback, so a script may be shorter than the run it serves.
template <class T>
T take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T v = std::move(queue.front());
    queue.pop_front();
    return v;
}

}  // namespace

// Without a default case a compiler can warn when Answer gains a member; the return after the
// switch serves a value outside the enumeration.
const char* answerText(Answer a) {
    switch (a) {
        case Answer::Yes: return "Yes";
        case Answer::No: return "No";
        case Answer::Cancel: return "Cancel";
        case Answer::Ok: return "OK";
    }
    return "";
}

// Returns the object itself, as the other script methods do, so that a test can chain them.
RecordingUi& RecordingUi::answerConfirm(bool yes) {
    confirms_.push_back(yes);
    return *this;
}
RecordingUi& RecordingUi::answerConfirmCancel(Answer a) {
    confirmCancels_.push_back(a);
    return *this;
}
RecordingUi& RecordingUi::answerModal(bool ok) {
    modals_.push_back(ok);
    return *this;
}
RecordingUi& RecordingUi::answerFile(std::string path) {
    files_.push_back(std::move(path));
    return *this;
}
RecordingUi& RecordingUi::answerFolder(std::string path) {
    folders_.push_back(std::move(path));
    return *this;
}
// A second action for the same window replaces the first. Unlike a queued answer, an action is not
// used up: it runs each time the window is shown.
RecordingUi& RecordingUi::onModal(const std::string& windowName, std::function<bool()> action) {
    modalActions_[windowName] = std::move(action);
    return *this;
}

void RecordingUi::message(const std::string& text) { calls_.push_back({UiCall::Kind::Message, text, {}, "OK"}); }

void RecordingUi::errorMessage(const std::string& text) {
    calls_.push_back({UiCall::Kind::ErrorMessage, text, {}, "Yes"});
}

bool RecordingUi::confirm(const std::string& text) {
    bool yes = take(confirms_, true);
    calls_.push_back({UiCall::Kind::Confirm, text, {}, yes ? "Yes" : "No"});
    return yes;
}

Answer RecordingUi::confirmCancel(const std::string& text) {
    Answer a = take(confirmCancels_, Answer::Yes);
    calls_.push_back({UiCall::Kind::ConfirmCancel, text, {}, answerText(a)});
    return a;
}

// The line is kept twice, so the transcript still has it after logClear or errorLog has removed it
// from log_.
void RecordingUi::logLine(const std::string& line) {
    log_.push_back(line);
    calls_.push_back({UiCall::Kind::LogLine, line, {}, ""});
}

// Only the lines go; red_ is left as it was, so a log that has turned red stays red.
void RecordingUi::logClear() {
    log_.clear();
    calls_.push_back({UiCall::Kind::LogClear, "", {}, ""});
}

// Replaces the log's lines instead of adding to them.
void RecordingUi::errorLog(const std::vector<std::string>& lines) {
    log_ = lines;
    red_ = true;
    calls_.push_back({UiCall::Kind::ErrorLog, "", lines, ""});
}

// A count and not a flag, so nested busy scopes add up and a test can expect 0 once they have all
// ended.
void RecordingUi::beginBusy() {
    ++busy_;
    calls_.push_back({UiCall::Kind::BeginBusy, "", {}, ""});
}

void RecordingUi::endBusy() {
    --busy_;
    calls_.push_back({UiCall::Kind::EndBusy, "", {}, ""});
}

bool RecordingUi::runModal(const std::string& windowName) {
    // The entry goes in before the action runs, so calls made inside the window follow it in the
    // list. Its index is kept, not a reference, because those calls can make the vector
    // reallocate.
    std::size_t at = calls_.size();
    calls_.push_back({UiCall::Kind::RunModal, windowName, {}, ""});
    bool ok;
    auto action = modalActions_.find(windowName);
    // An action takes precedence and leaves the queue of modal answers untouched.
    if (action != modalActions_.end()) ok = action->second();
    else ok = take(modals_, true);
    calls_[at].answer = ok ? "OK" : "Cancel";
    return ok;
}

std::string RecordingUi::chooseFile(const std::string& title, const std::string& filter) {
    std::string path = take(files_, std::string());
    // The filter is stored in lines, which the transcript does not show for this kind.
    calls_.push_back({UiCall::Kind::ChooseFile, title, {filter}, path});
    return path;
}

std::string RecordingUi::chooseFolder(const std::string& title) {
    std::string path = take(folders_, std::string());
    calls_.push_back({UiCall::Kind::ChooseFolder, title, {}, path});
    return path;
}

std::vector<std::string> RecordingUi::messages() const {
    std::vector<std::string> out;
    for (const UiCall& c : calls_)
        if (c.kind == UiCall::Kind::Message || c.kind == UiCall::Kind::ErrorMessage) out.push_back(c.text);
    return out;
}

std::vector<std::string> RecordingUi::transcript() const {
    std::vector<std::string> out;
    for (const UiCall& c : calls_) {
        switch (c.kind) {
            case UiCall::Kind::Message: out.push_back("message: " + c.text); break;
            case UiCall::Kind::ErrorMessage: out.push_back("error box: " + c.text); break;
            case UiCall::Kind::Confirm:
            // Both kinds of question share one prefix, so a transcript tells them apart only by
            // text and answer.
            case UiCall::Kind::ConfirmCancel: out.push_back("confirm: " + c.text + " -> " + c.answer); break;
            case UiCall::Kind::LogLine: out.push_back("log: " + c.text); break;
            case UiCall::Kind::LogClear: out.push_back("log clear"); break;
            case UiCall::Kind::ErrorLog: {
                std::string s = "error:";
                // A blank goes before the first line and a bar before the others; with no lines
                // the entry is just "error:".
                for (std::size_t i = 0; i < c.lines.size(); ++i) s += (i ? " | " : " ") + c.lines[i];
                out.push_back(s);
                break;
            }
            case UiCall::Kind::BeginBusy: out.push_back("busy"); break;
            case UiCall::Kind::EndBusy: out.push_back("not busy"); break;
            case UiCall::Kind::RunModal: out.push_back("modal: " + c.text + " -> " + c.answer); break;
            case UiCall::Kind::ChooseFile: out.push_back("file: " + c.text + " -> " + c.answer); break;
            case UiCall::Kind::ChooseFolder: out.push_back("folder: " + c.text + " -> " + c.answer); break;
        }
    }
    return out;
}

}  // namespace vorta
