#include "scenes/common/mission_tip_arrow.h"

#include <cmath>
#include <memory>

#include "art/markers.h"
#include "art/palette.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace filiz {
namespace {

constexpr float kTau = 6.2831853f;

}  // namespace

void MissionTipArrow::GiveTip() {
    if (!canGive_ || !arrow) return;
    time_ = 0;
    arrow->SetActive(true);
    Update();
}

void MissionTipArrow::CancelTip() {
    if (arrow) arrow->SetActive(false);
}

bool MissionTipArrow::IsShowing() const {
    return arrow && arrow->activeSelf();
}

void MissionTipArrow::Update() {
    if (!IsShowing()) return;
    time_ += world().time().deltaTime;
    // Bobs from the rest height upwards only, so the tip never dips into what it points at.
    const float lift = bobHeight * 0.5f * (1 - std::cos(kTau * bobRate * time_));
    arrow->transform().SetPosition(restPoint + engine::Vec3(0, lift, 0));
    arrow->transform().SetEulerAngles({0, spinRate * time_, 0});
}

MissionTipArrow& BuildMissionTipArrow(engine::World& world, engine::Vec3 point, float clearance) {
    static const engine::MeshPtr mesh = std::make_shared<const engine::Mesh>(MakeTipArrow());
    engine::GameObject& root = world.CreateObject("Tip arrow");
    auto& tip = root.AddComponent<MissionTipArrow>();
    tip.restPoint = point + engine::Vec3(0, clearance, 0);
    engine::GameObject& figure = world.CreateObject("Arrow", &root.transform());
    // A faint warm glow keeps it bright in dim corners and at night; it neither casts nor takes shadows, so it
    // reads as a sign rather than a thing in the room.
    static const engine::MaterialPtr glow = [] {
        auto m = std::make_shared<engine::Material>("Tip arrow");
        m->emission = palette::kLampLight;
        m->emissionIntensity = 0.3f;
        return m;
    }();
    auto& renderer = figure.AddComponent<engine::MeshRenderer>(mesh, glow);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    figure.transform().SetPosition(tip.restPoint);
    figure.SetActive(false);
    tip.arrow = figure;
    return tip;
}

}  // namespace filiz
