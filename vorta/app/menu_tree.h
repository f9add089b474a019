#pragma once
// The main window's menu as plain data: captions, command ids, enabled and visible states.
// The Qt view draws it; run-mode handlers and commands change the states here.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace vorta {

struct MenuItem {
    std::string id;       // command id, named as the old form named its items ("Summaryofinflows1")
    std::string caption;  // as shown, "&" marking the accelerator
    std::string hint;
    bool enabled = true;
    bool visible = true;
    std::vector<MenuItem> items;
};

class MenuTree {
public:
    // The top-level menus, each with its items.
    std::vector<MenuItem>& menus() { return menus_; }
    const std::vector<MenuItem>& menus() const { return menus_; }

    MenuItem* find(const std::string& id);
    const MenuItem* find(const std::string& id) const;
    // By captions from the top ("File", "Restore Defaults", "All"); null when absent.
    MenuItem* findPath(std::initializer_list<std::string> captions);

    // Sets the state of an item; an unknown id is a programming fault and throws.
    void setEnabled(const std::string& id, bool on);
    void setVisible(const std::string& id, bool on);

    void forEach(const std::function<void(const MenuItem&, const MenuItem* parent)>& f) const;

    std::vector<MenuItem> menus_;
};

// The menu of "Vorta Home Page" in its start-up state.
MenuTree buildMainMenu();

// The id the old form gave an item of this caption: letters and digits only, a leading "T"
// dropped, then the first free number from 1 ("Table to column" -> "abletocolumn1").
std::string menuItemName(const std::string& caption, const std::vector<std::string>& taken);

}  // namespace vorta
