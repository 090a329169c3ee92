#include "game/garden/planting/paint_key_buttons.h"

#include <variant>

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace filiz {

namespace {

bool Valid(int index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}

}  // namespace

std::string PaintKeyButtons::Label(int index) const {
    if (!Valid(index, keys.size())) return {};
    const engine::Key key = keys[static_cast<size_t>(index)];
    if (key >= engine::Key::Num0 && key <= engine::Key::Num9) {
        return std::string(1, static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(engine::Key::Num0))));
    }
    return {};
}

void PaintKeyButtons::Press(int index) {
    if (!Valid(index, keys.size())) return;
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::KeyDown;
    down.key = keys[static_cast<size_t>(index)];
    engine::InputEvent up = down;
    up.type = engine::InputEvent::Type::KeyUp;
    // The input holds a release back to the frame after its press, so the painter sees the key go down once.
    world().input().Push(down);
    world().input().Push(up);
}

void PaintKeyButtons::ExposeMethods(engine::MethodList& methods) {
    methods.Add("Press", [this](const engine::MethodArg& arg) {
        if (const int* index = std::get_if<int>(&arg)) Press(*index);
    });
}

}  // namespace filiz
