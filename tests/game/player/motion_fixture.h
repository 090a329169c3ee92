#pragma once
// A child-sized character on one floor collider, with a follow camera, stepped at 60 frames a second with real
// physics. Keys go in through the input queue, as the window would send them.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"
#include "game/player/v_third_person_input.h"
#include "input_events.h"

namespace filiz::testing {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr int kCharacterLayer = 10;

class MotionFixture : public ::testing::Test {
protected:
    engine::World world;
    engine::GameObject* character = nullptr;
    vThirdPersonController* cc = nullptr;
    vThirdPersonInput* input = nullptr;
    vThirdPersonCamera* follow = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        engine::Prefs::Install(nullptr);
        Box("Floor", {0, -0.5f, 0}, {60, 1, 60});

        engine::GameObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<engine::Camera>();
        camera->nearClipPlane = 0.05f;
        follow = &cam.AddComponent<vThirdPersonCamera>();
        follow->cullingLayerv2 = 1u << 0;

        character = &world.CreateObject("Boy");
        character->layer = kCharacterLayer;
        character->AddComponent<engine::CapsuleCollider>(0.3f, 1.45f, engine::Vec3(0, 0.725f, 0));
        auto& body = character->AddComponent<engine::Rigidbody>();
        body.mass = 35;
        body.constraints = engine::kFreezeRotation;
        cc = &character->AddComponent<vThirdPersonController>();
        // As the rig sets them: no sprint toggle, and a firmer pull to the ground so that kerbs do not launch.
        cc->useContinuousSprint = false;
        cc->extraGravity = -25;
        input = &character->AddComponent<vThirdPersonInput>();
        Settle();
    }

    /// Lets starts run and the body come to rest on the floor.
    void Settle() { Frames(30); }

    engine::GameObject& Box(std::string name, engine::Vec3 centre, engine::Vec3 size, engine::Vec3 euler = {}) {
        engine::GameObject& o = world.CreateObject(std::move(name));
        o.transform().SetPositionAndRotation(centre, engine::EulerToQuat(euler));
        o.AddComponent<engine::BoxCollider>(size);
        return o;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    void Key(engine::Key key, bool down) { world.input().Push(testing::KeyEvent(key, down)); }
    void Tap(engine::Key key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
    }

    [[nodiscard]] engine::Vec3 Position() const { return character->transform().position(); }
    [[nodiscard]] engine::Vec3 Velocity() const { return character->GetComponent<engine::Rigidbody>()->velocity(); }
    [[nodiscard]] float HorizontalSpeed() const {
        const engine::Vec3 v = Velocity();
        return glm::length(engine::Vec2(v.x, v.z));
    }
};

}  // namespace filiz::testing
