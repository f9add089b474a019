#pragma once
// The state of the main window's controls, kept outside the widgets so the handlers can be
// driven and checked without a screen. The Qt view shows these and reports clicks and keys.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vorta {

struct Control {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    std::string hint;
};

inline Control captioned(std::string caption) {
    Control c;
    c.caption = std::move(caption);
    return c;
}

// A check box bound to a flag of the model, so model code reads the flag and never the widget.
// Setting the state from code runs the click handler just as a click does; a state that does not
// change runs nothing.
struct CheckBox : Control {
    bool* flag = nullptr;
    std::function<void()> onClick;

    bool checked() const { return flag && *flag; }
    void setChecked(bool on) {
        if (!flag || *flag == on) return;
        *flag = on;
        if (onClick) onClick();
    }
};

struct EditBox : Control {
    std::string text;
    bool bold = false;
    // Runs before the key reaches the text, as the old key-press events did.
    std::function<void(char key)> onKeyPress;
    // Runs after every change of the text by the user.
    std::function<void()> onChange;
};

// List boxes, check-list boxes and the folder and file lists.
struct ListBox : Control {
    std::vector<std::string> items;
    std::vector<bool> checked;  // check-list boxes only
    int itemIndex = -1;
    bool sorted = false;
    std::string folder;  // folder and file lists: the folder shown
    std::string color;   // empty: the standard colour
    std::function<void()> onClick;
};

// The log memo. An error turns it red, and it stays red.
struct LogMemo : Control {
    std::vector<std::string> lines;
    bool red = false;
    std::function<void()> changed;

    void add(const std::string& line) {
        lines.push_back(line);
        notify();
    }
    void clear() {
        lines.clear();
        notify();
    }
    void showError(const std::vector<std::string>& error) {
        lines = error;
        red = true;
        notify();
    }
    void notify() {
        if (changed) changed();
    }
};

}  // namespace vorta
