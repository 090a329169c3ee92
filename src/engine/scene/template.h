#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

/// What a copy is made from: a named recipe that fills a fresh object with children and components. A copy wakes
/// as a whole, inside the call that makes it, once the recipe has set every field.
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<void(GameObject&)> build)
        : name_(std::move(name)), build_(std::move(build)) {}
    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(build_); }
    [[nodiscard]] const std::string& name() const { return name_; }
    void Build(GameObject& root) const { build_(root); }

private:
    std::string name_;
    std::function<void(GameObject&)> build_;
};

}  // namespace engine
