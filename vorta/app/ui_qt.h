#pragma once
// The program's Ui: Qt message boxes and choosers, the main window's log memo, the hourglass,
// and the named windows of the registry.

#include <string>

#include "vorta/app/controls.h"
#include "vorta/app/window_registry.h"
#include "vorta/platform/ui.h"

class QWidget;

namespace vorta {

class QtUi : public Ui {
public:
    QtUi(LogMemo& memo, WindowRegistry& windows) : memo_(memo), windows_(windows) {}
    ~QtUi() override;

    // The window that owns the boxes (the main window once it exists).
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    void message(const std::string& text) override;
    void errorMessage(const std::string& text) override;
    bool confirm(const std::string& text) override;
    Answer confirmCancel(const std::string& text) override;
    void logLine(const std::string& line) override { memo_.add(line); }
    void logClear() override { memo_.clear(); }
    void errorLog(const std::vector<std::string>& lines) override { memo_.showError(lines); }
    void beginBusy() override;
    void endBusy() override;
    bool busy() const { return busy_; }
    bool runModal(const std::string& windowName) override { return windows_.runModal(windowName); }
    std::string chooseFile(const std::string& title, const std::string& filter) override;
    std::string chooseFolder(const std::string& title) override;

private:
    LogMemo& memo_;
    WindowRegistry& windows_;
    QWidget* parent_ = nullptr;
    bool busy_ = false;
};

// "Text files|*.txt|All|*.*" -> "Text files (*.txt);;All (*.*)"; a filter without "|" is kept.
std::string qtFileFilter(const std::string& filter);

}  // namespace vorta
