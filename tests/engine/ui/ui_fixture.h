#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::uitest {

/// A world with one screen canvas at the reference size, and ways to press, type and step as a person would.
class UiFixture : public ::testing::Test {
protected:
    World world;
    GameObject& root = world.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();

    UiSystem& ui() { return world.System<UiSystem>(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
    }
    void Push(InputEvent e) { world.input().Push(std::move(e)); }
    void MoveMouse(Vec2 p) { Push({.type = InputEvent::Type::MouseMove, .position = p}); }
    void Press(Vec2 p) { Push({.type = InputEvent::Type::MouseDown, .position = p}); }
    void Release(Vec2 p) { Push({.type = InputEvent::Type::MouseUp, .position = p}); }
    void Click(Vec2 p) {
        MoveMouse(p);
        Press(p);
        Step();
        Release(p);
        Step();
    }
    void Key(engine::Key k, bool ctrl = false) {
        Push({.type = InputEvent::Type::KeyDown, .key = k, .ctrl = ctrl});
        Step();
        Push({.type = InputEvent::Type::KeyUp, .key = k, .ctrl = ctrl});
        Step();
    }
    void Type(const std::string& text) {
        Push({.type = InputEvent::Type::Text, .text = text});
        Step();
    }
    void Resize(Vec2 size) {
        Push({.type = InputEvent::Type::Resized, .size = size});
        Step();
    }

    /// An element under `parent` (the canvas when null) with its anchors and pivot at one point.
    GameObject& Element(const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = world.CreateObject(name, &(parent ? *parent : root).transform());
        RequireRect(o).Place(anchor, position, size);
        return o;
    }
};

}  // namespace engine::uitest
