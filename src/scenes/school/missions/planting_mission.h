#pragma once
// What the replanting keeps on the scene's side: the view from above that the move keys or the stick pan over the
// burnt ground, the count on screen with the chosen brush lit, and the burnt look of the ground while it waits.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace engine {
class Text;
class Terrain;
class UiImage;
}  // namespace engine

namespace filiz {

class MissionCloseUp;
class QuestISO;
class RuntimeVegetationPainter;

/// The planting view: pans its focus over the burnt ground, keeps the painter working only while the view plays
/// and the quest runs, and shows the count and the brush.
class PlantingView : public engine::Component {
public:
    float panSpeed = 7;                   ///< metres a second at full push
    engine::Vec2 areaMin{0}, areaMax{0};  ///< the focus's bounds in x and z, metres
    engine::Ref<engine::Transform> focus;
    engine::Ref<MissionCloseUp> closeUp;
    engine::Ref<RuntimeVegetationPainter> painter;
    QuestISO* quest = nullptr;
    engine::Ref<engine::Text> progress;
    std::string progressFormat;  ///< with {count} and {total}
    std::array<engine::Ref<engine::UiImage>, 4> brushes;

    /// Two hundred planted: the fact shows, and a moment later the child is back and the next quest is given.
    void Finish();

    void Update() override;

private:
    engine::Routine ReturnAfter(float seconds);

    bool finishing_ = false;
    int shownCount_ = -1;
    int shownMode_ = -1;
};

/// The stretch the fires burnt: while its quest waits or runs the trees and the grass there are gone, the earth is
/// dark and burnt stumps stand in it; planting greens it again.
class BurntGround : public engine::Component {
public:
    engine::Ref<engine::Terrain> terrain;
    engine::Vec3 centre{0};
    engine::Vec2 size{0};  ///< metres, x by z
    /// The scorched earth and the stumps, shown while burnt.
    engine::Ref<engine::GameObject> scorch;

    /// Clears the stretch of the wood's trees and grass and shows it burnt.
    void Burn();
};

}  // namespace filiz
