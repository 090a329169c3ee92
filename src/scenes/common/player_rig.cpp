#include "scenes/common/player_rig.h"

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/player/character_selection.h"
#include "game/player/player_interactable_checker.h"
#include "game/player/step_smoothing.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"
#include "game/player/v_third_person_input.h"

namespace filiz {

using engine::Vec3;

namespace {

engine::GameObject& OwnFigure(engine::World& world, CharacterKind which, engine::Transform* parent) {
    return BuildCharacter(world, which, parent);
}

}  // namespace

vThirdPersonController& PlayerRig::Controller(engine::GameObject& character) {
    return *character.GetComponent<vThirdPersonController>();
}

vThirdPersonInput& PlayerRig::Input(engine::GameObject& character) {
    return *character.GetComponent<vThirdPersonInput>();
}

void AddCharacterMotion(engine::GameObject& character, const PlayerRigSettings& settings) {
    character.layer = kCharacterLayer;
    character.AddComponent<engine::CapsuleCollider>(kCharacterRadius, kCharacterHeight,
                                                    Vec3(0, kCharacterHeight * 0.5f, 0));
    auto& body = character.AddComponent<engine::Rigidbody>();
    body.mass = 35;
    // The motor turns the character itself; contacts never tip it over.
    body.constraints = engine::kFreezeRotation;
    body.interpolate = true;
    auto& controller = character.AddComponent<vThirdPersonController>();
    controller.groundLayer = settings.groundLayers;
    // A held touch button asks to sprint every frame; toggling would flicker between run and sprint.
    controller.useContinuousSprint = false;
    // Twice the usual pull while the feet are off the floor: a kerb taken at a run no longer lifts the child.
    controller.extraGravity = -25;
    character.AddComponent<vThirdPersonInput>();
    // The figure stands on the ground under it: a kerb taken at a sprint throws the capsule up, not the child.
    character.AddComponent<StepSmoothing>().figureRoot = character.transform().Find(character_bones::kHips);

    engine::GameObject& chest = character.world().CreateObject("DetectionCenter", &character.transform());
    chest.transform().SetLocalPosition({0, kCharacterHeight * 0.6f, kCharacterRadius});
    auto& checker = character.AddComponent<PlayerInteractableChecker>();
    checker.detectionCenter = &chest.transform();
    checker.detectionRadius = settings.indoors ? settings.indoorReach : settings.outdoorReach;
    checker.interactableLayer = 1u << kInteractableLayer;
}

PlayerRig BuildPlayerRig(engine::World& world, const PlayerRigSettings& settings) {
    engine::World::WakeScope scope(world);
    PlayerRig rig;
    rig.root = &world.CreateObject("Player");
    engine::Transform& root = rig.root->transform();
    const engine::Quat facing = engine::EulerToQuat({0, settings.yaw, 0});

    const FigureMaker make = settings.figure ? settings.figure : FigureMaker(OwnFigure);
    for (CharacterKind which : {CharacterKind::Boy, CharacterKind::Girl}) {
        engine::GameObject& character = make(world, which, &root);
        character.transform().SetPositionAndRotation(settings.position, facing);
        AddCharacterMotion(character, settings);
        character.SetActive(false);
        (which == CharacterKind::Boy ? rig.boy : rig.girl) = &character;
    }

    rig.camera = &world.CreateObject("Main Camera", &root);
    rig.camera->tag = "MainCamera";
    auto& camera = rig.camera->AddComponent<engine::Camera>();
    camera.nearClipPlane = 0.05f;
    auto& follow = rig.camera->AddComponent<vThirdPersonCamera>();
    follow.cullingLayerv2 = settings.cameraBlockers & ~(1u << kCharacterLayer);
    // Rooms leave little space behind the child; outside the camera can stand back.
    follow.defaultDistance = settings.indoors ? 2.8f : 3.2f;
    // Well over a child's head, so that the child stands low in the picture and does not hide what lies ahead.
    follow.height = settings.indoors ? 1.7f : 1.85f;
    // Between walls the camera is often pushed in close; looking a little down keeps the child's head in the
    // picture then, from over it rather than from inside it.
    if (settings.indoors) follow.yMinLimit = 15;
    follow._camera = &camera;
    rig.followCamera = &follow;
    rig.camera->transform().SetPosition(settings.position + facing * Vec3(0, follow.height, -follow.defaultDistance));

    for (engine::GameObject* character : {rig.boy, rig.girl}) PlayerRig::Input(*character).tpCamera = &follow;

    // At its start the stored choice shows one child and hands it to the camera, the path guide and the score.
    auto& choice = rig.root->AddComponent<CharacterSelectionGetter>();
    choice.Boy = rig.boy;
    choice.Girl = rig.girl;
    choice.cam = &follow;
    return rig;
}

void ShowCharacter(PlayerRig& rig, CharacterKind which) {
    // This choice stands: the stored one is not applied over it.
    if (auto* choice = rig.root->GetComponent<CharacterSelectionGetter>()) choice->SetEnabled(false);
    engine::GameObject& shown = which == CharacterKind::Boy ? *rig.boy : *rig.girl;
    engine::GameObject& hidden = which == CharacterKind::Boy ? *rig.girl : *rig.boy;
    hidden.SetActive(false);
    shown.SetActive(true);
    rig.followCamera->SetMainTarget(&shown.transform());
    if (GameManager* keeper = GameManager::Instance.Get()) keeper->Player = &shown.transform();
}

}  // namespace filiz
