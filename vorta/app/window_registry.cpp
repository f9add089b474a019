/*
 * Makes a window from its registered factory when it is first asked for and returns that same
 * object from then on.
 */
#include "vorta/app/window_registry.h"

#include <stdexcept>
#include <utility>

namespace vorta {

// A repeated name replaces the factory, but a window already made stays in use until clear().
void WindowRegistry::add(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool WindowRegistry::has(const std::string& name) const { return factories_.count(name) != 0; }

bool WindowRegistry::created(const std::string& name) const { return windows_.count(name) != 0; }

ModalWindow& WindowRegistry::get(const std::string& name) {
    if (auto it = windows_.find(name); it != windows_.end()) return *it->second;
    auto f = factories_.find(name);
    if (f == factories_.end()) throw std::runtime_error("There is no window " + name);
    std::unique_ptr<ModalWindow> window = f->second();
    // Checked before storing, so a failed creation leaves no entry and the next get tries again.
    if (!window) throw std::runtime_error("The window " + name + " could not be created");
    return *(windows_[name] = std::move(window));
}

}  // namespace vorta
