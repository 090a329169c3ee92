// The forest fires. As the quest is given, three fires break out in the wood on the garden's northern rim, each
// on a heap of fallen branches with flames, sparks and a column of smoke that shows over the trees, and in each an
// animal is trapped, jumping in alarm. The path guide leads from fire to fire; pressing E at one puts it out in a
// cloud of steam, and its animal runs over the navigation mesh to the safe meadow and stays there, wandering. With
// the last fire out the quest is done, its card tells why fires start, and the next quest is given; the mission
// then closes the path guide, and the scene aims it again at the next quest's place.
#include <memory>
#include <string>
#include <vector>

#include "art/models/garden/animals.h"
#include "art/models/garden/fire_props.h"
#include "art/palette.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "game/core/ui_controller.h"
#include "game/garden/fire/animal_movement.h"
#include "game/garden/fire/fire_quest_object_controller.h"
#include "game/garden/fire/forest_fire_mission_controller.h"
#include "game/player/interactable.h"
#include "game/player/mobile_input.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "scenes/common/level_kit.h"
#include "scenes/school/garden_layout.h"
#include "scenes/school/garden_missions.h"
#include "scenes/school/missions/animal_motion.h"
#include "scenes/school/missions/fires_mission.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;

namespace {

/// Metres a second at which each rescued animal runs: quick, but each can be followed with the eye.
float RunSpeed(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Tortoise:
            return 1.6f;
        case AnimalKind::Hedgehog:
            return 2.6f;
        case AnimalKind::Stork:
            return 2.8f;
        default:
            return 4.0f;
    }
}

constexpr float kRescuedRoam = 2.5f;  // metres about where a rescued animal stopped, that it wanders in

/// The candidates trapped in each fire, two to a fire, so that a fire lit again may hold another.
constexpr AnimalKind kCandidates[][2] = {{AnimalKind::Hedgehog, AnimalKind::Squirrel},
                                         {AnimalKind::Fox, AnimalKind::Tortoise},
                                         {AnimalKind::Squirrel, AnimalKind::Hedgehog}};

/// A particle emitter `height` metres above `parent`'s origin, blowing up: an emitter blows along its forward.
engine::ParticleSystem& RisingEmitter(engine::World& world, GameObject& parent, std::string name, float height) {
    GameObject& o = world.CreateObject(std::move(name), &parent.transform());
    o.transform().SetLocalPosition({0, height, 0});
    o.transform().SetLocalEulerAngles({-90, 0, 0});
    return o.AddComponent<engine::ParticleSystem>();
}

void AddFlames(engine::World& world, GameObject& effect) {
    auto& fire = RisingEmitter(world, effect, "Flames", 0.1f);
    fire.rateOverTime = 90;
    fire.startLifetime = {0.7f, 1.1f};
    fire.startSpeed = {1.6f, 2.8f};
    fire.startSize = {0.5f, 0.9f};
    fire.endSizeFactor = 0.2f;
    fire.startColor = palette::kSun.WithAlpha(0.95f);
    fire.endColor = palette::kCoral.WithAlpha(0);
    fire.coneAngle = 14;
    fire.radius = 0.7f;
    fire.additive = true;
    fire.maxParticles = 140;

    auto& spark = RisingEmitter(world, effect, "Sparks", 0.4f);
    spark.rateOverTime = 10;
    spark.startLifetime = {0.8f, 1.4f};
    spark.startSpeed = {1.5f, 3};
    spark.startSize = {0.05f, 0.09f};
    spark.startColor = palette::kSun;
    spark.endColor = palette::kCoral.WithAlpha(0);
    spark.coneAngle = 30;
    spark.radius = 0.4f;
    spark.additive = true;
    spark.maxParticles = 30;

    auto& column = RisingEmitter(world, effect, "Smoke", 1.4f);
    column.rateOverTime = 7;
    column.startLifetime = {4, 6};
    column.startSpeed = {1.0f, 1.6f};
    column.startSize = {0.7f, 1.1f};
    column.endSizeFactor = 3.5f;
    column.startColor = engine::Mix(palette::kStone, palette::kInk, 0.45f).WithAlpha(0.6f);
    column.endColor = palette::kStone.WithAlpha(0);
    column.coneAngle = 10;
    column.drag = 0.15f;
    column.radius = 0.4f;
    column.maxParticles = 45;

    GameObject& glow = world.CreateObject("Glow", &effect.transform());
    glow.transform().SetLocalPosition({0, 1.0f, 0});
    auto& light = glow.AddComponent<engine::Light>();
    light.type = engine::Light::Type::Point;
    light.color = engine::Mix(palette::kSun, palette::kCoral, 0.4f);
    light.intensity = 2.5f;
    light.range = 7;

    auto& crackle = effect.AddComponent<engine::AudioSource>();
    crackle.clip = sounds::Fire();
    crackle.loop = true;
    crackle.playOnAwake = true;
    crackle.spatialBlend = 1;
    crackle.minDistance = 2;
    crackle.maxDistance = 24;
}

/// A puff of steam where a fire was put out, played once.
engine::ParticleSystem& AddSteam(engine::World& world, GameObject& fire) {
    auto& steam = RisingEmitter(world, fire, "Steam", 0.3f);
    steam.playOnAwake = false;
    steam.looping = false;
    steam.rateOverTime = 0;
    steam.startLifetime = {1.5f, 2.5f};
    steam.startSpeed = {1.2f, 2.4f};
    steam.startSize = {0.3f, 0.6f};
    steam.endSizeFactor = 2.5f;
    steam.startColor = palette::kWallLight.WithAlpha(0.6f);
    steam.endColor = palette::kWallLight.WithAlpha(0);
    steam.coneAngle = 40;
    steam.drag = 0.6f;
    steam.radius = 0.6f;
    steam.maxParticles = 80;
    return steam;
}

}  // namespace

void FireSite::LateUpdate() {
    const FireQuestObjectController* f = fire.Get();
    const bool out = f && f->OnInteracted;
    if (out && !wasOut_) {
        if (engine::ParticleSystem* s = steam.Get()) s->Emit(60);
        if (engine::GameObject* r = remains.Get()) r->SetActive(true);
        if (UIController::Instance) UIController::Instance->ForceShowMessage(outMessage.GetLocalizedString());
    }
    wasOut_ = out;
    // The animal that ran has reached the meadow and its object is switched off there: its double takes its place,
    // so that the child sees it safe and wandering, not gone.
    if (out && !running_ && f->CurrentAnimal && f->CurrentAnimal->activeSelf()) running_ = f->CurrentAnimal;
    if (GameObject* animal = running_.Get()) {
        if (animal->activeSelf()) {
            lastSeen_ = animal->transform().position();
            lastYaw_ = animal->transform().eulerAngles().y;
        } else {
            running_ = {};
            for (size_t i = 0; i < f->Animals.size() && i < safe.size(); ++i) {
                GameObject* twin = safe[i].Get();
                if (f->Animals[i].Get() != animal || !twin) continue;
                twin->transform().SetPosition(lastSeen_);
                twin->transform().SetEulerAngles({0, lastYaw_, 0});
                if (auto* roam = twin->GetComponent<AnimalRoam>()) roam->home = lastSeen_;
                twin->SetActive(true);
            }
        }
    }
}

void FireSite::Rekindle() {
    FireQuestObjectController* f = fire.Get();
    if (!f) return;
    GameObject& o = f->gameObject();
    // Lit again from the start: the fire and its collider on, its animals back in their places and hidden, so that
    // enabling it chooses one afresh. The wood above is switched off meanwhile, so it is enabled once.
    f->OnInteracted = false;
    if (GameObject* effect = f->Effect.Get()) effect->SetActive(true);
    if (auto* box = o.GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    for (size_t i = 0; i < f->Animals.size() && i < trappedAt.size(); ++i)
        if (GameObject* animal = f->Animals[i].Get()) {
            if (auto* agent = animal->GetComponent<engine::NavMeshAgent>(); agent && agent->enabled())
                agent->SetEnabled(false);
            animal->SetActive(false);
            animal->transform().SetPosition(trappedAt[i]);
        }
    for (const engine::Ref<GameObject>& twin : safe)
        if (GameObject* d = twin.Get()) d->SetActive(false);
    if (GameObject* r = remains.Get()) r->SetActive(true);
    wasOut_ = false;
    running_ = {};
    if (!o.activeSelf()) o.SetActive(true);
}

void BuildFiresMission(GardenMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    QuestISO& quest = QuestAssets::Quest("garden.fires");
    const bool touch = world.input().TouchSupported() || StoredMobileMode();
    GameObject& root = world.CreateObject("Fire mission", &context.garden.root->transform());
    auto& mission = root.AddComponent<ForestFireMissionController>();
    mission.myQuest = &quest;
    mission.AnimalSafePoint = context.garden.safeMeadow->transform();

    // The fires stand under one object, the quest's place, switched off until the quest is given: a fire that is
    // switched on registers and aims the path guide at itself.
    GameObject& wood = world.CreateObject("Forest fires", &root.transform());
    wood.transform().SetPosition(context.garden.fires.empty() ? context.plan.playerStart
                                                              : context.garden.fires.back()->transform().position());
    GameObject& trapped = world.CreateObject("Trapped animals", &root.transform());
    GameObject& rescued = world.CreateObject("Rescued animals", &root.transform());
    static const engine::MeshPtr scorch = std::make_shared<const engine::Mesh>(MakeScorchedPatch(2.2f, 3));
    std::vector<engine::Ref<FireSite>> sites;
    std::vector<engine::Ref<GameObject>> burnt;
    for (size_t i = 0; i < context.garden.fires.size(); ++i) {
        const Vec3 at = context.garden.fires[i]->transform().position();
        const std::string name = "Burning fire " + std::to_string(i + 1);

        // What stays when the fire is out: the branches it burnt on and the scorched ground.
        GameObject& remains = world.CreateObject(name + " remains", &root.transform());
        remains.transform().SetPosition(at);
        remains.AddComponent<engine::MeshRenderer>(
            std::make_shared<const engine::Mesh>(MakeFireWood(static_cast<uint64_t>(i + 1))));
        GameObject& patch = world.CreateObject("Scorch", &remains.transform());
        patch.transform().SetLocalPosition({0, 0.005f, 0});
        patch.AddComponent<engine::MeshRenderer>(scorch).castShadows = false;
        remains.SetActive(false);
        burnt.push_back(remains);

        GameObject& o = world.CreateObject(name, &wood.transform());
        o.layer = kInteractableLayer;
        o.transform().SetPosition(at);
        // The child reaches the fire from a few steps away on any side, and keeps out of the flames.
        auto& box = o.AddComponent<engine::BoxCollider>(Vec3(4.4f, 2.4f, 4.4f), Vec3(0, 1.2f, 0));
        box.isTrigger = true;
        GameObject& effect = world.CreateObject("Fire effect", &o.transform());
        AddFlames(world, effect);
        auto& fire = o.AddComponent<FireQuestObjectController>();
        fire.Effect = effect;
        fire.localizedString = water_prompts::ForDevice(engine::LocalizedString("garden.fire.prompt"), touch);

        auto& site = o.AddComponent<FireSite>();
        site.fire = fire;
        site.steam = AddSteam(world, o);
        site.remains = remains;
        // Each candidate waits at the fire's edge on the meadow's side, where the child comes from and it will run.
        const AnimalKind* candidates = kCandidates[i % std::size(kCandidates)];
        for (int c = 0; c < 2; ++c) {
            const AnimalKind kind = candidates[c];
            const Vec3 spot = at + Vec3(c == 0 ? -1.0f : 1.0f, 0, -0.9f);
            const Vec3 ground{spot.x, context.garden.terrain->GroundPoint(spot).y, spot.z};
            GameObject& a = world.CreateObject("Trapped " + std::string(AnimalName(kind)) + " " + std::to_string(i + 1),
                                               &trapped.transform());
            a.transform().SetPosition(ground);
            a.transform().SetEulerAngles({0, 180, 0});
            GameObject& figure = BuildAnimal(world, kind, &a.transform());
            auto& agent = a.AddComponent<engine::NavMeshAgent>();
            agent.speed = RunSpeed(kind);
            agent.acceleration = 12;
            agent.angularSpeed = 540;
            agent.radius = 0.25f;
            agent.height = AnimalSize(kind).y;
            a.AddComponent<AnimalMovement>();
            auto& gait = a.AddComponent<AnimalGait>();
            gait.walkSpeed = AnimalWalkSpeed(kind);
            gait.animator = *figure.GetComponent<engine::Animator>();
            gait.agent = agent;
            gait.alarmedUntilRunning = true;
            a.SetActive(false);
            fire.Animals.emplace_back(a);
            site.trappedAt.push_back(ground);

            // Its double in the safe meadow, calm, wandering a little about where it stopped.
            GameObject& d = world.CreateObject("Rescued " + std::string(AnimalName(kind)) + " " + std::to_string(i + 1),
                                               &rescued.transform());
            GameObject& calm = BuildAnimal(world, kind, &d.transform());
            auto& calmGait = d.AddComponent<AnimalGait>();
            calmGait.walkSpeed = AnimalWalkSpeed(kind);
            calmGait.animator = *calm.GetComponent<engine::Animator>();
            auto& roam = d.AddComponent<AnimalRoam>();
            roam.radius = kRescuedRoam;
            roam.speed = AnimalWalkSpeed(kind);
            roam.ground = *context.garden.terrain;
            d.SetActive(false);
            site.safe.emplace_back(d);
        }
        sites.emplace_back(site);
    }
    wood.SetActive(false);

    entry.questISO = &quest;
    entry.PathTransform = wood.transform();
    AimPathGuideWhenGiven(entry);
    engine::Ref<GameObject> woodRef = wood;
    entry.onQuestGive.Connect(root, [woodRef, sites] {
        // The fires burn again, whatever an earlier giving left: every one lit, every animal trapped.
        if (!woodRef) return;
        if (woodRef->activeSelf()) woodRef->SetActive(false);
        for (const engine::Ref<FireSite>& site : sites)
            if (site) site->Rekindle();
        woodRef->SetActive(true);
    });

    // The mission switches the guide off after giving the next quest; the guide is aimed again at that quest's
    // place, and shown again for a child who had it on.
    auto& keeper = root.AddComponent<FiresAftermath>();
    keeper.quest = &quest;
    keeper.mission = mission;
    keeper.remains = burnt;
    engine::Ref<FiresAftermath> keeperRef = keeper;
    mission.onMissionComplate.Connect(root, [keeperRef] {
        if (keeperRef) keeperRef->NoteHelp();
    });
    mission.onPathClosed.Connect(root, [keeperRef] {
        if (keeperRef) keeperRef->AimAtNextQuest();
    });
}

void FiresAftermath::Start() {
    if (!quest || !quest->isCompleted) return;
    for (const engine::Ref<GameObject>& r : remains)
        if (r) r->SetActive(true);
}

void FiresAftermath::NoteHelp() {
    const PathController* guide = PathController::Instance.Get();
    helpWasOn_ = guide && guide->NeedHelp;
}

void FiresAftermath::AimAtNextQuest() {
    PathController* guide = PathController::Instance.Get();
    const QuestGiver* giver = QuestGiver::Instance.Get();
    if (!guide || !giver) return;
    const std::vector<QuestData>& list = giver->questList;
    for (const QuestData& entry : list) {
        if (!entry.questISO || entry.questISO == quest || !entry.questISO->isActive) continue;
        if (!entry.PathTransform) continue;
        guide->SetNewTarget(entry.PathTransform.Get());
        if (helpWasOn_ && !guide->NeedHelp) guide->SetHelp();
        return;
    }
}

}  // namespace filiz
