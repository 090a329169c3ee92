#pragma once
// One screw of the new faucet. Dragged by a pointer tool, it turns towards the nearest free hole as it comes
// close and snaps in when let go near enough; clicked on a touch screen, it flies to the nearest free hole however
// far and screws itself in. Each screw in pays its points and tells the mission.
//   loose → placing (isPlacing) → placed (isPlaced)
// A screw that is placing or placed belongs to its hole: the drag tools leave it where it is.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/quests/tip_giver.h"

namespace engine {
class Camera;
}

namespace filiz {

class ScrewPlaceHolder;
class ScrewPlacementController;

class ScrewController : public engine::Component, public IFlagMethods {
public:
    /// The holes this screw may enter, searched in this order; each carries a ScrewPlaceHolder.
    std::vector<engine::Ref<engine::Transform>> ScrewPlacementAreas;
    float ignoreDistance = 0.5f;             ///< metres: snapping radius of a dropped screw, and the span it turns over
    float placementSpeed = 8;                ///< per second: the share of the way (drag) or metres (click) moved
    float downwardOffset = 0.1f;             ///< metres the screw sinks below the hole's position
    int GainedScore = 10;                    ///< points for this screw
    engine::Ref<engine::Camera> CurrentCam;  ///< for the score flight; the main camera at start when unset
    bool isPlaced = false;
    engine::Ref<ScrewPlacementController> controller;
    engine::Ref<engine::Transform> nearestArea;  ///< the last search's result
    bool isPlacing = false;

    /// While dragged: turns towards the nearest free hole, fully at its centre and not at all from ignoreDistance.
    void MatchRotationWithProximit();
    /// On release: snaps into the nearest free hole when it is nearer than ignoreDistance.
    void TryPlaceScrew();
    /// On a click: goes to the nearest free hole at any distance.
    void AutoPlace();
    /// Sets `nearestArea` to the nearest hole that is not full, the earlier one of equals; empty when none.
    void FindNearestPlacementArea();
    /// The drag placement: eases into the hole.
    engine::Routine PlaceScrewAnimation(engine::Ref<engine::Transform> area);
    /// The click placement: flies to the hole's mouth, then screws itself in.
    engine::Routine PlaceScrewAnimationNew(engine::Ref<engine::Transform> area);
    [[nodiscard]] bool GetIsPlaved() const { return isPlaced; }
    /// Neither placing nor placed: a tool may pick it up.
    [[nodiscard]] bool IsLoose() const { return !isPlacing && !isPlaced; }

    void ListFlagMethods(FlagMethodList& methods) override;

    void Start() override;
    void FixedUpdate() override;

private:
    /// Takes the hole and starts towards it, held still by physics.
    void BeginPlacing(engine::Transform& area);
    /// The screw is in: tell the mission and pay.
    void Finish(engine::Transform& area, const char* logText);
    [[nodiscard]] static ScrewPlaceHolder* HolderOf(const engine::Transform* area);
};

}  // namespace filiz
