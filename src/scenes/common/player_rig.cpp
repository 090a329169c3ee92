#include "scenes/common/player_rig.h"

#include <memory>

#include "art/kit/shapes.h"
#include "art/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"
#include "game/player/v_third_person_input.h"

namespace filiz {

using engine::Vec3;
using namespace palette;
using kit::FacetedSphere;
using kit::Lathe;

namespace {

/// A stand-in figure until the children's own are given: a rounded body with a head, facing +z.
engine::GameObject& CapsuleFigure(engine::World& world, RigCharacter which, engine::Transform* parent) {
    engine::GameObject& figure = world.CreateObject(which == RigCharacter::Boy ? "Boy" : "Girl", parent);
    const engine::Color body = which == RigCharacter::Boy ? kTeal : kCoral;
    auto torso = std::make_shared<engine::Mesh>(
        Lathe({{0.0f, 0.0f}, {0.22f, 0.02f}, {0.26f, 0.3f}, {0.24f, 0.8f}, {0.16f, 0.98f}, {0.0f, 1.0f}}, 12, body));
    engine::GameObject& trunk = world.CreateObject("Body", &figure.transform());
    trunk.AddComponent<engine::MeshRenderer>(torso);
    engine::GameObject& head = world.CreateObject("Head", &figure.transform());
    head.transform().SetLocalPosition({0, 1.18f, 0});
    head.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(FacetedSphere(0.22f, 2, kSand)));
    // A nose shows which way it faces.
    engine::GameObject& nose = world.CreateObject("Nose", &head.transform());
    nose.transform().SetLocalPosition({0, 0, 0.21f});
    nose.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(FacetedSphere(0.05f, 1, kWood)));
    return figure;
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
}

PlayerRig BuildPlayerRig(engine::World& world, const PlayerRigSettings& settings) {
    engine::World::WakeScope scope(world);
    PlayerRig rig;
    rig.root = &world.CreateObject("Player");
    engine::Transform& root = rig.root->transform();
    const engine::Quat facing = engine::EulerToQuat({0, settings.yaw, 0});

    const FigureMaker make = settings.figure ? settings.figure : FigureMaker(CapsuleFigure);
    for (RigCharacter which : {RigCharacter::Boy, RigCharacter::Girl}) {
        engine::GameObject& character = make(world, which, &root);
        character.transform().SetPositionAndRotation(settings.position, facing);
        AddCharacterMotion(character, settings);
        character.SetActive(false);
        (which == RigCharacter::Boy ? rig.boy : rig.girl) = &character;
    }

    rig.camera = &world.CreateObject("Main Camera", &root);
    rig.camera->tag = "MainCamera";
    auto& camera = rig.camera->AddComponent<engine::Camera>();
    camera.nearClipPlane = 0.05f;
    auto& follow = rig.camera->AddComponent<vThirdPersonCamera>();
    follow.cullingLayerv2 = settings.cameraBlockers & ~(1u << kCharacterLayer);
    // Rooms leave little space behind the child; outside the camera can stand back.
    follow.defaultDistance = settings.indoors ? 2.2f : 3.0f;
    // Just over a child's head, so that the child does not hide what lies ahead.
    follow.height = 1.65f;
    follow._camera = &camera;
    rig.followCamera = &follow;
    rig.camera->transform().SetPosition(settings.position + facing * Vec3(0, follow.height, -follow.defaultDistance));

    for (engine::GameObject* character : {rig.boy, rig.girl}) PlayerRig::Input(*character).tpCamera = &follow;
    return rig;
}

void ShowCharacter(PlayerRig& rig, RigCharacter which) {
    engine::GameObject& shown = which == RigCharacter::Boy ? *rig.boy : *rig.girl;
    engine::GameObject& hidden = which == RigCharacter::Boy ? *rig.girl : *rig.boy;
    hidden.SetActive(false);
    shown.SetActive(true);
    rig.followCamera->SetMainTarget(&shown.transform());
    if (GameManager* keeper = GameManager::Instance.Get()) keeper->Player = &shown.transform();
}

}  // namespace filiz
