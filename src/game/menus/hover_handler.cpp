/*
 * Turns pointer enter and exit into one animator bool, and offers a reset that needs no pointer
 * event. Both paths go through the animator that Start takes from this object, so Start has to run
 * before either is used.
 */
#include "game/menus/hover_handler.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace filiz {

void HoverHandler::Awake() {
    engine::RequireRect(gameObject());
}

void HoverHandler::Start() {
    animator = gameObject().GetComponent<engine::Animator>();
}

void HoverHandler::OnPointerEnter(engine::PointerEventData& /*e*/) {
    OnHoverEnter();
}

void HoverHandler::OnPointerExit(engine::PointerEventData& /*e*/) {
    OnHoverExit();
}

void HoverHandler::OnHoverEnter() {
    animator->SetBool(kInButton, true);
    engine::LogInfo("[OnHoverEnter] Üzerinde durulan buton: {}", gameObject().name);
}

void HoverHandler::OnHoverExit() {
    animator->SetBool(kInButton, false);
    engine::LogInfo("[OnHoverExit] Üzerinden ayrılan buton: {}", gameObject().name);
}

void HoverHandler::ResetToBase() {
    engine::Animator& a = *animator;
    if (const engine::AnimatorController* c = a.controller()) {
        const bool hasIdle = std::any_of(c->states.begin(), c->states.end(),
                                         [](const engine::AnimatorStateDesc& s) { return s.name == kIdleState; });
        // Played only when the controller lists the state; a button with other states keeps its
        // current one and goes on to the clearing below.
        if (hasIdle) a.Play(kIdleState, 0);
    }
    // Cleared even without a controller, so a hover cut short by the menu closing does not carry
    // over.
    a.SetBool(kInButton, false);
    a.ResetTrigger(kEnterTrigger);
    a.ResetTrigger(kExitTrigger);
}

}  // namespace filiz
