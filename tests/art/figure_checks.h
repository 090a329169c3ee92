#pragma once
// What the figures' tests look for in a built figure: a part by name and the space that it takes.
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace filiz::testing {

/// The first object of that name anywhere under `root`, depth first; null when there is none.
inline engine::GameObject* FindChild(const engine::GameObject& root, std::string_view name) {
    for (engine::Transform* child : root.transform().children()) {
        if (child->gameObject().name == name) return &child->gameObject();
        if (engine::GameObject* found = FindChild(child->gameObject(), name)) return found;
    }
    return nullptr;
}

/// The world box around everything drawn under `figure`.
inline engine::Bounds FigureBounds(const engine::GameObject& figure) {
    engine::Bounds total;
    bool first = true;
    for (engine::MeshRenderer* r : figure.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (first) total = r->bounds();
        total.Encapsulate(r->bounds());
        first = false;
    }
    return total;
}

}  // namespace filiz::testing
