#pragma once
// A close-up as the drag tools see it: a main camera at the origin looking along +z, a pointer driven by events,
// and usable things placed in front of the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "game/player/interactable.h"

namespace water_test {

using namespace engine;
using namespace filiz;

/// A usable thing that writes every use into a trace, and what its user held at that moment.
class UseProbe : public Component, public IInteractable {
public:
    explicit UseProbe(std::vector<std::string>& trace) : trace_(&trace) {}
    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override {}
    void OnInteractExit() override {}
    void InteractAction(GameObject* user) override { trace_->push_back(gameObject().name + " used by " + user->name); }
    [[nodiscard]] std::string GetInteractionText() const override { return "Use " + gameObject().name; }

private:
    std::vector<std::string>* trace_;
};

struct PointerStage : ::testing::Test {
    World world;
    Camera* camera = nullptr;
    std::vector<std::string> trace;

    void SetUp() override {
        GameObject& eye = world.CreateObject("Close-up camera");
        eye.tag = "MainCamera";
        camera = &eye.AddComponent<Camera>();
        // A floor far below, so that what is let go falls a while before it lands.
        GameObject& floor = world.CreateObject("Floor");
        floor.transform().SetPosition({0, -50, 5});
        floor.AddComponent<BoxCollider>(Vec3(100, 1, 100));
    }

    /// A ball in front of the camera with a body under gravity.
    GameObject& Ball(const std::string& name, Vec3 position, bool usable = true) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        o.AddComponent<SphereCollider>(0.3f);
        o.AddComponent<Rigidbody>();
        if (usable) o.AddComponent<UseProbe>(trace);
        return o;
    }

    [[nodiscard]] Vec2 ScreenOf(Vec3 world_point) const { return Vec2(camera->WorldToScreenPoint(world_point)); }
    [[nodiscard]] Vec2 Centre() { return world.System<RenderSystem>().TargetSize(0) * 0.5f; }

    void Push(InputEvent::Type type, Vec2 position) {
        InputEvent e;
        e.type = type;
        e.position = position;
        world.input().Push(e);
    }
    void MoveMouse(Vec2 to) { Push(InputEvent::Type::MouseMove, to); }
    void Press(Vec2 at) { Push(InputEvent::Type::MouseDown, at); }
    void Release(Vec2 at) { Push(InputEvent::Type::MouseUp, at); }
    void Key(InputEvent::Type type, engine::Key key) {
        InputEvent e;
        e.type = type;
        e.key = key;
        world.input().Push(e);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
    /// Points at `at`, then clicks there: the pointer arrives in one frame and presses in the next.
    void ClickDown(Vec2 at) {
        MoveMouse(at);
        Frames(1);
        Press(at);
        Frames(1);
    }
};

}  // namespace water_test
