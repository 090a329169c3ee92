#pragma once
// A world with one screen canvas at its reference size (one canvas unit per pixel) and a person's mouse.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace filiz::menutest {

class MenuFixture : public ::testing::Test {
protected:
    engine::World world;
    engine::GameObject& root = world.CreateObject("Canvas");
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();

    MenuFixture() { world.System<engine::UiSystem>(); }

    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    void Push(engine::InputEvent e) { world.input().Push(std::move(e)); }
    void MoveMouse(engine::Vec2 p) {
        Push({.type = engine::InputEvent::Type::MouseMove, .position = p});
        Frames(1);
    }
    void MouseDown(engine::Vec2 p) {
        Push({.type = engine::InputEvent::Type::MouseDown, .position = p});
        Frames(1);
    }
    void MouseUp(engine::Vec2 p) {
        Push({.type = engine::InputEvent::Type::MouseUp, .position = p});
        Frames(1);
    }
    void Resize(engine::Vec2 size) { Push({.type = engine::InputEvent::Type::Resized, .size = size}); }
    void PressKey(engine::Key k) {
        Push({.type = engine::InputEvent::Type::KeyDown, .key = k});
        Frames(1);
        Push({.type = engine::InputEvent::Type::KeyUp, .key = k});
    }

    /// An element under `parent` (the canvas when null) with its anchors and pivot at one point.
    engine::GameObject& Element(const std::string& name, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world.CreateObject(name, &(parent ? *parent : root).transform());
        engine::RequireRect(o).Place(anchor, position, size);
        return o;
    }
};

}  // namespace filiz::menutest
