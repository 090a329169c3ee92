#pragma once
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine::testing {

/// A component that writes each step it receives into a shared trace, as "name.Step".
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& trace, std::string name) : trace_(&trace), name_(std::move(name)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordSteps) Note("FixedUpdate");
    }
    void Update() override {
        if (recordSteps) Note("Update");
    }
    void LateUpdate() override {
        if (recordSteps) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    bool recordSteps = false;

    void Note(const std::string& what) { trace_->push_back(name_ + "." + what); }

private:
    std::vector<std::string>* trace_;
    std::string name_;
};

/// Registers a scene built by `build` under `name`.
inline void AddScene(World& world, std::string name, std::function<void(World&)> build) {
    world.catalog().Add(
        {std::move(name), nullptr, [b = std::move(build)](World& w, const std::shared_ptr<void>&) { b(w); }});
}

}  // namespace engine::testing
