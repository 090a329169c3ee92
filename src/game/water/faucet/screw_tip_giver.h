#pragma once
// The leaking tap's tip: an arrow that points at what to do next.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/quests/tip_giver.h"

namespace filiz {

class ScrewTipGiver : public engine::Component, public ITipGiver, public IFlagMethods {
public:
    engine::Ref<engine::GameObject> Arrow;
    bool AmIOpen = true;
    bool IGivedTip = false;

    [[nodiscard]] bool CanGiveTip() const override { return AmIOpen; }
    void SetCanGiveTip(bool canGive) override { AmIOpen = canGive; }
    void GiveTip() override;
    void CancelTip() override;
    [[nodiscard]] engine::GameObject* ReturnMyObject() override { return &gameObject(); }
    [[nodiscard]] bool IGivedMyTip() const { return IGivedTip; }

    void ListFlagMethods(FlagMethodList& methods) override;
};

}  // namespace filiz
