#pragma once
// The cork board's own piece of the scene: it lets the board answer while its quest runs and, in a city built with
// the quest done, shows every object in its pocket.
#include <string>
#include <vector>

#include "engine/core/math.h"

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Transform;
}

namespace filiz {

class CameraControllerRcycle;
class CorkBoardInteraction;
class QuestISO;
class RecycleManager;
class RecycleableObjectInteraction;

/// The board's metres and layers, for the scene and its tests.
namespace board_layout {
/// What the close-up's pointer picks: the board's objects only.
inline constexpr int kObjectLayer = 14;
/// What the objects' probe rays meet: the pockets and the cork behind them.
inline constexpr int kBinLayer = 15;
}  // namespace board_layout

class CorkBoardView : public engine::Component {
public:
    QuestISO* quest = nullptr;
    engine::Ref<CorkBoardInteraction> entry;
    engine::Ref<RecycleManager> manager;
    /// Each object with the place in its pocket where it rests once sorted.
    struct Sorted {
        engine::Ref<RecycleableObjectInteraction> object;
        engine::Ref<engine::Transform> rest;
    };
    std::vector<Sorted> objects;

    void Start() override;
    void LateUpdate() override;
};

/// Tells the child, in a message, when an object let go over a pocket stays because the pocket is not its kind's.
class BoardDropHint : public engine::Component {
public:
    engine::Ref<CameraControllerRcycle> picker;
    /// The pockets, for where an object was let go; each is as large as `pocketSize` about its origin (x, y).
    std::vector<engine::Ref<engine::Transform>> pockets;
    engine::Vec2 pocketSize{0};
    std::string messageKey;

    void LateUpdate() override;

private:
    engine::Ref<RecycleableObjectInteraction> held_;
};

}  // namespace filiz
