/*
 * Lets code that needs a user interface run unattended: questions are answered with yes or true,
 * and the choosers return an empty string. Messages and log lines collect in two public vectors
 * for a test to inspect.
 */
#pragma once
// A Ui that answers nothing and records the log, for simulation tests.

#include <string>
#include <vector>

#include "vorta/platform/ui.h"

namespace vorta {

class QuietUi : public Ui {
public:
    void message(const std::string& text) override { messages.push_back(text); }
    bool confirm(const std::string&) override { return true; }
    Answer confirmCancel(const std::string&) override { return Answer::Yes; }
    void logLine(const std::string& line) override { log.push_back(line); }
    void logClear() override { log.clear(); }
    // Replaces the whole log, so lines written earlier by logLine are lost.
    void errorLog(const std::vector<std::string>& lines) override { log = lines; }
    void beginBusy() override {}
    void endBusy() override {}
    bool runModal(const std::string&) override { return true; }
    std::string chooseFile(const std::string&, const std::string&) override { return {}; }
    std::string chooseFolder(const std::string&) override { return {}; }

    std::vector<std::string> messages;
    std::vector<std::string> log;
};

}  // namespace vorta
