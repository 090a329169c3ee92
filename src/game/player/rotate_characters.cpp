#include "game/player/rotate_characters.h"

#include "engine/scene/world.h"

namespace filiz {

void RotateCharacters::Update() {
    const float degrees = Speed * world().time().deltaTime;
    // A display model that is gone leaves the others turning.
    for (const auto& object : RotateableObject)
        if (engine::Transform* t = object.Get()) t->Rotate({0, degrees, 0});
}

}  // namespace filiz
