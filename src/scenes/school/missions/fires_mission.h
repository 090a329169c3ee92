#pragma once
// The forest fires' scene pieces: what shows at each fire as it burns and goes out, and the path guide's way on
// once the mission has closed it.
#include <vector>

#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class ParticleSystem;
}

namespace filiz {

class FireQuestObjectController;
class ForestFireMissionController;
class QuestISO;

/// One fire's place: a puff of steam as it is put out, the burnt branches that stay, and its rescued animal, which
/// stays in the safe meadow where it stopped running and wanders there.
class FireSite : public engine::Component {
public:
    engine::Ref<FireQuestObjectController> fire;
    engine::Ref<engine::ParticleSystem> steam;
    /// For each of the fire's candidate animals, in the order of its `Animals`: its calm double in the meadow,
    /// hidden until that animal has arrived there.
    std::vector<engine::Ref<engine::GameObject>> safe;
    /// Told as the fire goes out, in place of its prompt.
    engine::LocalizedString outMessage{"mission.fires.out"};
    engine::Ref<engine::GameObject> remains;
    /// Where each of the fire's candidate animals waits, in the order of its `Animals`.
    std::vector<engine::Vec3> trappedAt;

    /// Lights the fire again with its animals back in place; call with the fires' parent switched off.
    void Rekindle();

    /// Late, so that a rescued animal switched off in this frame's steps has its double shown in the same frame.
    void LateUpdate() override;

private:
    bool wasOut_ = false;
    engine::Ref<engine::GameObject> running_;  ///< the rescued animal while it runs
    engine::Vec3 lastSeen_{0};
    float lastYaw_ = 0;  ///< degrees
};

/// What the fires leave: the burnt wood, shown from the start in a garden whose fires were put out on an earlier
/// visit; and after the last fire, the guide aimed at the quest given next, and shown again if it was on.
class FiresAftermath : public engine::Component {
public:
    QuestISO* quest = nullptr;
    engine::Ref<ForestFireMissionController> mission;
    std::vector<engine::Ref<engine::GameObject>> remains;

    void Start() override;

    /// Called as the last fire goes out, before the guide is closed.
    void NoteHelp();
    void AimAtNextQuest();

private:
    bool helpWasOn_ = false;
};

}  // namespace filiz
