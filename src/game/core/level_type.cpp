/*
 * Gives the holders one record that lives as long as the program; a second holder destroys its
 * whole object, leaving the first as Instance.
 */
#include "game/core/level_type.h"

#include "engine/scene/world.h"

namespace filiz {

engine::Ref<LevelCommunitionHolder> LevelCommunitionHolder::Instance;

LevelCommunication& LevelCommunication::Shared() {
    static LevelCommunication record;
    return record;
}

void LevelCommunitionHolder::Awake() {
    if (Instance && Instance.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
}

}  // namespace filiz
