#pragma once
// The fruit wash's close-up as a level has it: the kitchen tap with its stream, the bowl with its water, the
// fruits beside it, the score display and the quest logic. Objects are built before the level wakes and refer to
// each other as the scene would wire them; tests move the fruits by hand as a drag tool would.
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/floating_score_manager.h"
#include "game/core/game_manager.h"
#include "game/core/score_display.h"
#include "game/quests/quest_scene.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/fruit/bowl.h"
#include "game/water/fruit/fruit_interactable.h"
#include "game/water/fruit/water_leak.h"
#include "game/water/fruit/water_leak_controller.h"

namespace water_test {

using namespace engine;
using namespace filiz;

struct KitchenStage : quest_test::QuestScene {
    static constexpr Vec3 kBowlAt{0, 1, 0};

    QuestISO* fruitQuest = nullptr;
    QuestISO* nextQuest = nullptr;
    RotatorTab* tap = nullptr;
    GameObject* stream = nullptr;
    WaterLeak* leak = nullptr;
    Bowl* bowl = nullptr;
    GameObject* water = nullptr;
    WaterLeakController* controller = nullptr;
    std::vector<FruitInteractable*> fruits;
    int missionsDone = 0;
    int fruitCount = 3;

    void SetUp() override { Prefs::Install(nullptr); }
    void TearDown() override { Prefs::Install(nullptr); }

    void Build() {
        fruitQuest = &Quest("Fruit", /*active=*/true);
        nextQuest = &Quest("Dishes");
        Load([this](QuestGiver& g) {
            g.questList.push_back(Entry(*fruitQuest));
            g.questList.push_back(Entry(*nextQuest));
            BuildKitchen(g.world());
        });
        controller->OnMissionDone.ConnectForever([this] { ++missionsDone; });
    }

    void BuildKitchen(World& w) {
        GameObject& eye = w.CreateObject("Close-up camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 2, -3});
        eye.AddComponent<Camera>();
        score_display::Build(w);

        GameObject& handle = w.CreateObject("Kitchen tap");
        handle.transform().SetPosition({0, 2, 0.5f});
        tap = &handle.AddComponent<RotatorTab>();
        tap->RotationSpeed = 360;
        tap->TargetRotation = EulerToQuat({0, 90, 0});

        stream = &w.CreateObject("Stream");
        stream->transform().SetPosition({0, 1.5f, 0});
        auto& streamVolume = stream->AddComponent<BoxCollider>(Vec3(0.1f, 1.0f, 0.1f));
        streamVolume.isTrigger = true;
        leak = &stream->AddComponent<WaterLeak>();
        leak->CanInteract = true;  // left on, as a scene may: the controller hides it while the tap is shut

        GameObject& bowlObject = w.CreateObject("Bowl");
        bowlObject.tag = "MiniGame";
        bowlObject.transform().SetPosition(kBowlAt);
        auto& volume = bowlObject.AddComponent<BoxCollider>(Vec3(0.6f, 0.3f, 0.6f));
        volume.isTrigger = true;
        auto& body = bowlObject.AddComponent<Rigidbody>();
        body.isKinematic = true;
        water = &w.CreateObject("Water", &bowlObject.transform());
        water->transform().SetLocalScale({0.5f, 0, 0.5f});
        bowl = &bowlObject.AddComponent<Bowl>();
        bowl->WaterObject = *water;
        bowl->waterFillSpeed = 0.5f;  // full in 5 seconds under the stream
        bowl->rotatorTab = *tap;

        controller = &w.CreateObject("Fruit wash").AddComponent<WaterLeakController>();
        controller->myQuest = fruitQuest;
        controller->rotatorTab = *tap;
        controller->WaterArea = *stream;
        controller->bowl = *bowl;
        bowl->waterLeakController = *controller;
        for (int i = 0; i < fruitCount; ++i) {
            GameObject& fruit = w.CreateObject("Fruit " + std::to_string(i));
            fruit.tag = "MiniGame";
            fruit.transform().SetPosition(Beside(i));
            fruit.AddComponent<SphereCollider>(0.08f);
            auto& fruitBody = fruit.AddComponent<Rigidbody>();
            fruitBody.isKinematic = true;  // as a drag tool leaves it while held
            fruits.push_back(&fruit.AddComponent<FruitInteractable>());
            controller->Fruits.push_back(*fruits.back());
        }
    }

    static Vec3 Beside(int i) { return {1.0f + 0.3f * static_cast<float>(i), 1.0f, 0}; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
    /// Turns the tap by a use and waits for the turn to end.
    void UseTap() {
        tap->InteractAction(nullptr);
        Frames(20);
    }
    void Dip(int i) {
        fruits[static_cast<size_t>(i)]->transform().SetPosition(kBowlAt);
        Frames(2);
    }
    void Lift(int i) {
        fruits[static_cast<size_t>(i)]->transform().SetPosition(Beside(i));
        Frames(2);
    }
    /// Points that have landed on the score.
    [[nodiscard]] int Score() {
        Frames(60);  // every flight arrives within its second
        return GameManager::Instance->Score;
    }
};

}  // namespace water_test
