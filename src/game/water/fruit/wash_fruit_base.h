#pragma once
// The tip on a draggable object of the fruit wash: one tip object while it lies, another while it is held, none
// once it is in the bowl. It hears the drag tool's hold and drop events.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/quests/tip_giver.h"

namespace filiz {

class WashFruitBase : public engine::Component, public ITipGiver, public IFlagMethods {
public:
    /// The tag of the bowl's trigger.
    static constexpr const char* kBowlTag = "MiniGame";

    bool CurrentlyIsHolded = false;
    bool isTipGived = false;
    /// The object is inside the bowl's trigger.
    bool DroppedTrueArea = false;
    /// Shown while the object lies.
    engine::Ref<engine::GameObject> FirstObjectTip;
    /// Shown while it is held.
    engine::Ref<engine::GameObject> SecondObjectTip;
    /// Where the object lay when the component woke; it goes back there when it falls.
    engine::Vec3 InitialPos{0};
    float yLimit = 0.534f;  ///< metres, world height below which the object is put back

    /// Always wanted; writing it changes nothing.
    [[nodiscard]] bool CanGiveTip() const override { return true; }
    void SetCanGiveTip(bool /*canGive*/) override {}
    void GiveTip() override;
    void CancelTip() override;
    [[nodiscard]] engine::GameObject* ReturnMyObject() override { return &gameObject(); }

    /// Bound to the drag tool's OnHolded and OnDropped.
    void IsHolded(ITipGiver* giver);
    void IsDropped(ITipGiver* giver);
    [[nodiscard]] bool _CurrentlyIsHolded() const { return CurrentlyIsHolded; }

    void ListFlagMethods(FlagMethodList& methods) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ShowTips(bool first, bool second);
};

}  // namespace filiz
