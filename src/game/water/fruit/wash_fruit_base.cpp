/*
 * Picks which of two tip objects shows from three flags: a tip was asked for, the object is held,
 * the object is in the bowl's trigger. GiveTip starts the tip, the hold and drop handlers swap it
 * by calling GiveTip again, and entering the bowl hides both. Apart from that, Update returns a
 * fallen object to its place.
 */
#include "game/water/fruit/wash_fruit_base.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace filiz {

void WashFruitBase::Awake() {
    InitialPos = transform().position();
}

void WashFruitBase::Update() {
    if (transform().position().y >= yLimit) return;
    transform().SetPosition(InitialPos);
    if (engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>(); body && !body->isKinematic)
        body->SetVelocity(engine::Vec3(0));
}

void WashFruitBase::ShowTips(bool first, bool second) {
    if (FirstObjectTip) FirstObjectTip->SetActive(first);
    if (SecondObjectTip) SecondObjectTip->SetActive(second);
}

void WashFruitBase::GiveTip() {
    // Inside the bowl a request only hides the tips and leaves isTipGived as it was.
    if (DroppedTrueArea) {
        CancelTip();
        return;
    }
    isTipGived = true;
    ShowTips(!CurrentlyIsHolded, CurrentlyIsHolded);
}

void WashFruitBase::CancelTip() {
    ShowTips(false, false);
}

void WashFruitBase::IsHolded(ITipGiver* giver) {
    engine::GameObject* theirs = giver ? giver->ReturnMyObject() : nullptr;
    // The giver names the object that was grabbed, so one that is not this object, or a null one,
    // is logged and ignored.
    if (theirs != &gameObject()) {
        engine::LogInfo("Hold| Gelen nesne: {} Bu nesne: {}", theirs ? theirs->name : "", gameObject().name);
        return;
    }
    if (isTipGived && !CurrentlyIsHolded && !DroppedTrueArea) {
        // GiveTip reads this flag to choose the tip, so it has to change first: true gives
        // ShowTips(false, true).
        CurrentlyIsHolded = true;
        GiveTip();
    }
    CurrentlyIsHolded = true;
}

void WashFruitBase::IsDropped(ITipGiver* giver) {
    engine::GameObject* theirs = giver ? giver->ReturnMyObject() : nullptr;
    if (theirs != &gameObject()) {
        engine::LogInfo("Drop| Gelen nesne: {} Bu nesne: {}", theirs ? theirs->name : "", gameObject().name);
        return;
    }
    if (isTipGived && CurrentlyIsHolded && !DroppedTrueArea) {
        CurrentlyIsHolded = false;
        GiveTip();
    }
    CurrentlyIsHolded = false;
}

void WashFruitBase::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kBowlTag)) return;
    DroppedTrueArea = true;
    ShowTips(false, false);
}

void WashFruitBase::OnTriggerExit(engine::Collider& other) {
    // Leaving the bowl shows nothing by itself; the next hold or drop brings the tip back if one
    // was given.
    if (other.gameObject().CompareTag(kBowlTag)) DroppedTrueArea = false;
}

void WashFruitBase::ListFlagMethods(FlagMethodList& methods) {
    methods.Add("_CurrentlyIsHolded", [this] { return _CurrentlyIsHolded(); });
}

}  // namespace filiz
