#pragma once
// The large rounded buttons of the compost's and the zero-waste house's panels: a card with a centred label, tinted
// under the pointer and when pressed, never smaller than a finger.
#include "engine/core/math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace filiz {

struct PanelButton {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};

/// A button named `name` under `parent`, placed by `anchor` (anchor and pivot) at `at`, `size` canvas units; its
/// label is `size` tall text in ink on paper, or paper on the action colour when `action` is set.
PanelButton MakePanelButton(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 at,
                            engine::Vec2 size, float textSize, bool action);

}  // namespace filiz
