/*
 * Keeps the fruit wash in step with the bowl, one component moving a fruit and another directing
 * the station. The bowl's IFileedWithWater and OneTimeScore flags are the shared state: the stage
 * polls them in Update and turns changes into prompts, while a fruit waits for its wash only once
 * OneTimeScore is set. A fruit corrects its own position in LateUpdate, held or not, using the
 * bowl's current level as its floating height. Start must prepare the texts before Greet or Update
 * shows them.
 */
#include "scenes/home/missions/fruit_wash_stage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/flexible_2d_axis_drag.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/common/water_prompts.h"
#include "game/water/fruit/bowl.h"
#include "game/water/fruit/fruit_interactable.h"
#include "game/water/fruit/wash_fruit_base.h"
#include "game/water/fruit/water_leak.h"
#include "scenes/common/mission_tip_arrow.h"

namespace filiz {
namespace {

// Returns the target itself once it is within one step, so a settling fruit never overshoots and
// comes to a complete rest.
float Toward(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

}  // namespace

// The tip controller finds this by the name registered in ListFlagMethods, so the string there and
// the builder's WaitMethodName must stay equal.
bool WashFruitRest::WaitsForWash() const {
    return bowl && bowl->OneTimeScore && fruit && !fruit->isWashed;
}

bool WashFruitRest::IsCarried() const {
    return hand && hand->DraggedObject() == &gameObject();
}

void WashFruitRest::Reset() {
    transform().SetPosition(home);
    wasInBowl_ = false;
    if (fruit) {
        fruit->isWashed = false;
        fruit->InitialPos = home;
    }
    if (tip) {
        tip->CancelTip();
        tip->isTipGived = false;
        tip->CurrentlyIsHolded = false;
    }
}

// Height follows the filled share: with waterLevel 1 and currentWaterLevel 0.25, it lies a quarter
// of the way from emptySurface to fullSurface. A missing bowl or a zero waterLevel counts as
// empty, which also avoids dividing by zero.
float WashFruitRest::Surface() const {
    const float fill = bowl && bowl->waterLevel > 0 ? bowl->currentWaterLevel / bowl->waterLevel : 0;
    return sink.emptySurface + std::clamp(fill, 0.0f, 1.0f) * (sink.fullSurface - sink.emptySurface);
}

void WashFruitRest::LateUpdate() {
    engine::Vec3 p = transform().position();
    const engine::Vec3 before = p;
    const float centre = sink.bowlCentre.x;
    const float fromMiddle = std::abs(p.x - centre);
    if (IsCarried()) {
        // The bowl's wall and the worktop: a fruit low in the bowl stays inside it until it is lifted over the
        // rim, and one beside the sink does not sink into the worktop.
        if (p.y < sink.worktop) {
            // The flag is from the previous frame and tells a fruit pushed against the wall from
            // inside from one beside the bowl. A fruit coming down within bowlReach meets neither
            // case and may sink in.
            if (wasInBowl_)
                p.x = std::clamp(p.x, centre - sink.bowlReach, centre + sink.bowlReach);
            else if (fromMiddle > sink.bowlReach)
                p.y = sink.worktop;
        }
    } else {
        const float step = settleSpeed * world().time().deltaTime;
        // The builder's places, 0.36, 0.5 and 0.32 m from the middle, lie outside its basinReach
        // of 0.29 m, so an untouched fruit stays on the worktop.
        if (fromMiddle < sink.basinReach) {
            // Let go over the sink, it rolls into the bowl and floats there, or lies on its floor while it is dry.
            p.x = Toward(p.x, std::clamp(p.x, centre - sink.bowlReach, centre + sink.bowlReach), step);
            p.y = Toward(p.y, std::max(sink.bowlCentre.y, Surface() - floatDepth), step);
        } else {
            p.y = Toward(p.y, sink.worktop, step);
        }
    }
    if (p != before) transform().SetPosition(p);
    // Taken from the corrected position for the next frame. The small tolerance keeps a fruit
    // clamped exactly to the wall counted as inside despite rounding; otherwise it would jump up
    // to the worktop.
    wasInBowl_ = std::abs(p.x - centre) <= sink.bowlReach + 1e-4f && p.y < sink.worktop;
    if (arrow) arrow->restPoint = p + engine::Vec3(0, arrowClearance, 0);
}

void WashFruitRest::ListFlagMethods(FlagMethodList& methods) {
    methods.Add("WaitsForWash", [this] { return WaitsForWash(); });
}

// Equal flags mean a turn is due: closed and not full, open it; open and full, close it. While the
// bowl fills, or the handle turns, nothing is asked.
bool FruitWashStage::TapIsNext() const {
    if (!bowl || !tap || bowl->OneTimeScore || !tap->Interactable || tap->isRotating) return false;
    return tap->isTabOpen == bowl->IFileedWithWater;
}

// The level doubles as the vertical scale of WaterObject, whose child is the water surface, so the
// builder's full level of 1 gives the full height.
void FruitWashStage::SetWaterLevel(float level) {
    if (!bowl) return;
    bowl->currentWaterLevel = level;
    if (bowl->WaterObject) {
        engine::Transform& t = bowl->WaterObject->transform();
        t.SetLocalScale({t.localScale().x, level, t.localScale().z});
    }
}

void FruitWashStage::Reset() {
    if (bowl) {
        SetWaterLevel(0);
        bowl->IFileedWithWater = false;
        bowl->OneTimeScore = false;
        bowl->isTabClosed = false;
    }
    if (tap && !tap->isRotating) {
        tap->transform().SetRotation(tapClosed);
        tap->switch_Mode = RotatorMode::None;
        tap->previousMode = RotatorMode::None;
        tap->isTabOpen = false;
        tap->Interactable = true;
    }
    if (stream) {
        stream->CanInteract = true;
        // Must follow the tap's reset, since it reads isTabOpen; a tap still turning was left
        // alone and decides by its own state.
        stream->gameObject().SetActive(tap && tap->isTabOpen);
    }
    for (const engine::Ref<WashFruitRest>& fruit : fruits)
        if (fruit) fruit->Reset();
}

void FruitWashStage::ShowFinished() {
    if (bowl) {
        SetWaterLevel(bowl->waterLevel);
        bowl->IFileedWithWater = true;
        bowl->OneTimeScore = true;
        bowl->isTabClosed = true;
    }
    if (tap) tap->Interactable = false;
    if (stream) stream->gameObject().SetActive(false);
    for (const engine::Ref<WashFruitRest>& fruit : fruits) {
        if (!fruit) continue;
        if (fruit->fruit) fruit->fruit->isWashed = true;
        if (fruit->tip) fruit->tip->CancelTip();
    }
}

void FruitWashStage::LeaveSoon() {
    StartRoutine(Leave());
}

engine::Routine FruitWashStage::Leave() {
    co_await engine::Seconds(leaveDelay);
    // The child may have left the close-up during the delay.
    if (playArea && playArea->activeSelf()) playArea->SetActive(false);
}

void FruitWashStage::Greet() {
    if (!UIController::Instance || !tap) return;
    if (TapIsNext())
        UIController::Instance->ForceShowMessage(tap->interactText);
    else if (bowl && bowl->OneTimeScore)
        UIController::Instance->ForceShowMessage(fruitText_);
}

void FruitWashStage::Start() {
    const bool touch = world().input().TouchSupported();
    fillingText_ = water_prompts::ForDevice(fillingPrompt, touch).GetLocalizedString();
    fullText_ = water_prompts::ForDevice(fullPrompt, touch).GetLocalizedString();
    fruitText_ = water_prompts::ForDevice(fruitPrompt, touch).GetLocalizedString();
    if (bowl) bowl->interactText = fillingText_;
    if (quest && quest->isCompleted) ShowFinished();
    // Read after ShowFinished, so that a quest completed earlier does not announce the fruits
    // again in Update.
    scored_ = bowl && bowl->OneTimeScore;
}

void FruitWashStage::Update() {
    if (!bowl) return;
    if (water) water->SetActive(bowl->currentWaterLevel > 1e-3f);
    // Acts only on a change, so the message is shown once; after Reset the same path restores the
    // filling text.
    if (bowl->IFileedWithWater != full_) {
        full_ = bowl->IFileedWithWater;
        bowl->interactText = full_ ? fullText_ : fillingText_;
        // Full under a running tap: say so at once, not after the filling notice has faded.
        if (full_ && tap && tap->isTabOpen && UIController::Instance)
            UIController::Instance->ForceShowMessage(fullText_);
    }
    if (bowl->OneTimeScore != scored_) {
        scored_ = bowl->OneTimeScore;
        // The tap is done with: the fruits are next, and the prompt says how to take them.
        if (scored_ && UIController::Instance) UIController::Instance->ForceShowMessage(fruitText_);
    }
    if (!tapArrow) return;
    const bool wanted = TapIsNext();
    if (wanted && !tapArrow->IsShowing())
        tapArrow->GiveTip();
    else if (!wanted && tapArrow->IsShowing())
        tapArrow->CancelTip();
}

}  // namespace filiz
