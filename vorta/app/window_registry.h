#pragma once
// The program's other windows, by name. Each is created on its first use and kept until the
// program ends; issues that build a window add its factory here.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vorta {

class ModalWindow {
public:
    virtual ~ModalWindow() = default;
    // Shows the window modally; true for an OK result.
    virtual bool showModal() = 0;
};

class WindowRegistry {
public:
    using Factory = std::function<std::unique_ptr<ModalWindow>()>;

    void add(const std::string& name, Factory factory);
    bool has(const std::string& name) const;
    // The window, created now if this is its first use; throws for an unknown name.
    ModalWindow& get(const std::string& name);
    bool created(const std::string& name) const;
    bool runModal(const std::string& name) { return get(name).showModal(); }
    // Destroys the windows made so far (the factories stay).
    void clear() { windows_.clear(); }

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<ModalWindow>> windows_;
};

}  // namespace vorta
