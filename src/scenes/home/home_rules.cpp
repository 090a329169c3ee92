/*
 * Adds gameplay components to objects that are already built. Openables and moving parts are
 * paired by index, so both lists must keep the same order; a part's kind picks the component,
 * which gets the Animator of its own hinge. The mirror, sunflower and pickup are optional, and a
 * null one is skipped.
 */
#include "scenes/home/home_rules.h"

#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/player/look_at_player.h"
#include "game/player/mirror_set_controller.h"
#include "game/player/openable_furniture.h"
#include "game/player/v_pickup_item.h"
#include "scenes/home/home_layout.h"

namespace filiz {

namespace {

// T is deduced from the member pointer, which lets one function fill a field named differently in
// each type: &OvenFlip::openandcloseoven adds an OvenFlip and sets that field.
template <class T>
void Furnish(engine::GameObject& hinge, engine::Ref<engine::Animator> T::*field) {
    T& rule = hinge.AddComponent<T>();
    rule.*field = hinge.GetComponent<engine::Animator>();
}

}  // namespace

void AttachHomeRules(const HomeObjects& objects, const HomePlan& plan, engine::Transform* player) {
    // Stops at the shorter list: with 5 openables and 3 moving parts, only indices 0 to 2 get a
    // rule.
    for (size_t i = 0; i < objects.openables.size() && i < plan.movingParts.size(); ++i) {
        engine::GameObject& hinge = *objects.openables[i];
        switch (plan.movingParts[i].kind) {
            case HomeOpenableKind::Door:
                Furnish(hinge, &opencloseDoor::openandclose);
                break;
            case HomeOpenableKind::SideDoor:
                Furnish(hinge, &opencloseDoor1::openandclose1);
                break;
            case HomeOpenableKind::Closet:
                Furnish(hinge, &ClosetopencloseDoor::Closetopenandclose);
                break;
            case HomeOpenableKind::GlassDoor:
                Furnish(hinge, &BRGlassDoor::openandclose);
                break;
            case HomeOpenableKind::OvenDoor:
                Furnish(hinge, &OvenFlip::openandcloseoven);
                break;
        }
    }
    if (objects.mirror) {
        objects.mirror->AddComponent<MirrorSetController>().mirrorCamera =
            objects.mirror->GetComponent<engine::Camera>();
    }
    // With a null player, no LookAtPlayer is added.
    if (objects.sunflower && player) {
        auto& look = objects.sunflower->AddComponent<LookAtPlayer>();
        look.player = *player;
        // Only about the vertical, as a flower turns on its stem.
        look.lookAtMode = LookAtPlayer::LookAtMode::Y;
    }
    if (objects.pickup) {
        auto& item = objects.pickup->AddComponent<vPickupItem>();
        item._audioSource = objects.pickup->GetComponent<engine::AudioSource>();
        item._audioClip = sounds::Chime();
    }
}

}  // namespace filiz
