/*
 * Tests the components around the player's character: choosing it, turning the models on show,
 * signs that face the player, a mirror camera that runs by zone, and pickups. Each test moves
 * plain transforms and steps a World by 0.02 s, so fifty frames make a second and the waits can be
 * read as times. Walker supplies the body that sets off the trigger zones, and its tag decides
 * whether it counts as the player. Objects that may vanish during a test are watched through Ref,
 * which turns empty when they go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/player/character_selection.h"
#include "game/player/look_at_player.h"
#include "game/player/mirror_set_controller.h"
#include "game/player/rotate_characters.h"
#include "game/player/v_pickup_item.h"

using namespace engine;
using namespace filiz;

namespace {

// The store is replaced before and after each test, so a stored choice neither comes in from an
// earlier test nor leaks into a later one.
struct FreshStore : ::testing::Test {
    void SetUp() override { Prefs::Install(nullptr); }
    void TearDown() override { Prefs::Install(nullptr); }
};

void Frames(World& world, int count, float step = 0.02f) {
    for (int i = 0; i < count; ++i) world.Step(step);
}

// The angle in degrees between two rotations. A quaternion and its negative are the same rotation,
// hence the absolute value; the cap at 1 is needed because rounding can push the product slightly
// above it, where acos gives no number.
float AngleBetween(Quat a, Quat b) {
    return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))) * kRadToDeg;
}

/// What the player carries into a zone: a kinematic body with a capsule, tagged "Player" unless told otherwise.
GameObject& Walker(World& world, Vec3 at, const char* tag = "Player") {
    GameObject& walker = world.CreateObject(tag);
    walker.tag = tag;
    walker.transform().SetPosition(at);
    // Kinematic, so the walker stays where the test puts it and neither falls nor is pushed.
    walker.AddComponent<Rigidbody>().isKinematic = true;
    walker.AddComponent<CapsuleCollider>(0.3f, 1.4f);
    return walker;
}

}  // namespace

using CharacterSelectionSetterTest = FreshStore;

TEST_F(CharacterSelectionSetterTest, EachButtonStoresItsChildAndOpensTheNextPanel) {
    // The store outlives each pass, so the second pass also shows that a new choice replaces the
    // old one.
    const std::pair<const char*, int> buttons[] = {{"SetBoy", 0}, {"SetGirl", 1}};
    for (auto [method, stored] : buttons) {
        SCOPED_TRACE(method);
        World world;
        GameObject& panel = world.CreateObject("Character panel");
        GameObject& next = world.CreateObject("Open area");
        next.SetActive(false);
        auto& setter = panel.AddComponent<CharacterSelectionSetter>();
        setter.OpenArea = next;
        world.Step(0.02f);
        // The method is called by its name, so the test also fails if a name is no longer known to
        // the component.
        ASSERT_TRUE(setter.CallMethod(method));
        // The fallback must be -1, because 0 is a valid choice and would hide a missing key.
        EXPECT_EQ(Prefs::Current().GetInt(kCharacterSelectionKey, -1), stored);
        EXPECT_TRUE(next.activeSelf());
        EXPECT_FALSE(panel.activeSelf());
    }
}

TEST(RotateCharacters, TurnsEachModelAboutItsOwnUpAxisAtItsSpeed) {
    World world;
    GameObject& stand = world.CreateObject("Stand");
    auto& rotate = stand.AddComponent<RotateCharacters>();
    rotate.Speed = 45;
    GameObject& upright = world.CreateObject("Boy model");
    GameObject& tilted = world.CreateObject("Girl model");
    tilted.transform().SetEulerAngles({20, 0, 0});
    GameObject& gone = world.CreateObject("Gone");
    rotate.RotateableObject = {upright.transform(), tilted.transform(), gone.transform()};
    const Quat tiltedStart = tilted.transform().rotation();
    // Destroyed only after it was put in the list, so the component meets an entry whose object is
    // gone, between no other entries but after two live ones.
    world.Destroy(gone);
    LogCapture log;
    Frames(world, 100);  // two seconds
    // 45 degrees a second for two seconds is a quarter turn.
    EXPECT_NEAR(upright.transform().eulerAngles().y, 90, 0.5f);
    // About its own up: the tilt is kept and the turn is applied inside it.
    EXPECT_LT(AngleBetween(tilted.transform().rotation(), tiltedStart * EulerToQuat({0, 90, 0})), 0.5f);
    // A model that is gone does not stop the others.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The members are built in the order they are written, so the world must stay first and the sign
// must come before the component added to it.
struct LookAtPlayerTest : ::testing::Test {
    World world;
    GameObject& sign = world.CreateObject("Sign");
    GameObject& player = world.CreateObject("Player");
    LookAtPlayer& look = sign.AddComponent<LookAtPlayer>();
    void SetUp() override { look.player = player.transform(); }
};

TEST_F(LookAtPlayerTest, AllAxesTurnsSmoothlyUntilFacingThePlayer) {
    player.transform().SetPosition({4, 3, 4});
    world.Step(0.02f);
    // One frame moves a tenth of the way: smooth, not a snap.
    const Quat facing = LookRotation(glm::normalize(Vec3(4, 3, 4)));
    // The sign starts unrotated, so this is the whole angle it has to turn.
    const float before = AngleBetween(Quat(1, 0, 0, 0), facing);
    EXPECT_NEAR(AngleBetween(sign.transform().rotation(), facing), before * 0.9f, 1.0f);
    // When each frame leaves nine tenths of the angle, 150 frames leave less than a millionth of
    // it, far inside the tolerance.
    Frames(world, 150);
    EXPECT_LT(AngleBetween(sign.transform().rotation(), facing), 0.5f);
}

TEST_F(LookAtPlayerTest, OneAxisModeTurnsOnlyAboutThatAxis) {
    // The sign starts with a tilt on the other two axes. Both must hold in every frame of the
    // walk, although the player is above the sign and full facing would tilt it.
    look.lookAtMode = LookAtPlayer::LookAtMode::Y;
    sign.transform().SetEulerAngles({10, 0, 5});
    // The player walks round the sign, a little above it.
    for (int i = 0; i < 200; ++i) {
        const float a = i * 0.02f;
        player.transform().SetPosition({3 * std::sin(a), 1, 3 * std::cos(a)});
        world.Step(0.02f);
        const Vec3 e = sign.transform().eulerAngles();
        ASSERT_NEAR(e.x, 10, 0.05f) << i;
        ASSERT_NEAR(e.z, 5, 0.05f) << i;
    }
    Frames(world, 150);
    // The walk ends at 199 * 0.02 = 3.98 radians, about 228 degrees. The player stands at (3 sin
    // a, 1, 3 cos a), so the angle of the walk is also the yaw the sign should reach. The wait
    // before this lets the smoothing catch up.
    EXPECT_NEAR(sign.transform().eulerAngles().y, std::fmod(199 * 0.02f * kRadToDeg, 360.0f), 0.5f);
}

// With both at the same point there is no direction to face. The sign then turns towards no
// rotation, smoothly: less than 120 degrees are left after one frame, and almost none after 200
// more.
TEST_F(LookAtPlayerTest, APlayerOnTheSpotTurnsItBackToUnrotated) {
    sign.transform().SetEulerAngles({0, 120, 0});
    world.Step(0.02f);  // the player stands exactly at the sign
    EXPECT_LT(AngleBetween(sign.transform().rotation(), Quat(1, 0, 0, 0)), 120);
    Frames(world, 200);
    EXPECT_LT(AngleBetween(sign.transform().rotation(), Quat(1, 0, 0, 0)), 0.5f);
}

TEST_F(LookAtPlayerTest, WithoutAPlayerItReportsAndTheFrameGoesOn) {
    look.player.Reset();
    LogCapture log;
    Frames(world, 3);
    // At least one report is asked for and not an exact number, since the test is about the frames
    // carrying on.
    EXPECT_GE(log.Count(LogLevel::Error), 1);
}

// The camera, the zone and the controller share one object. The zone reaches 1 to each side of (0,
// 1, 0), so a walker at x = 5 or -5 is outside and one at 0.5 is inside.
struct MirrorTest : ::testing::Test {
    World world;
    GameObject& mirror = world.CreateObject("Mirror");
    Camera* camera = nullptr;

    void SetUp() override {
        mirror.transform().SetPosition({0, 1, 0});
        camera = &mirror.AddComponent<Camera>();
        mirror.AddComponent<BoxCollider>(Vec3(2, 2, 2)).isTrigger = true;
        mirror.AddComponent<MirrorSetController>();
    }
};

TEST_F(MirrorTest, TheCameraRunsOnlyWhileThePlayerStandsInTheZone) {
    GameObject& player = Walker(world, {-5, 1, 0});
    GameObject& cat = Walker(world, {5, 1, 0}, "Untagged");
    // Ten frames are 0.2 s, past the moment 0.1 s after the start when the camera is switched off.
    Frames(world, 10);
    EXPECT_FALSE(camera->enabled());
    // Something else coming in does not wake it.
    cat.transform().SetPosition({0.5f, 1, 0});
    Frames(world, 3);
    EXPECT_FALSE(camera->enabled());
    player.transform().SetPosition({0, 1, 0});
    Frames(world, 3);
    EXPECT_TRUE(camera->enabled());
    // Something other than the player going out must not end the player's stay, so the camera
    // keeps running.
    cat.transform().SetPosition({5, 1, 0});
    Frames(world, 3);
    EXPECT_TRUE(camera->enabled());
    player.transform().SetPosition({-5, 1, 0});
    Frames(world, 3);
    EXPECT_FALSE(camera->enabled());
}

TEST_F(MirrorTest, APlayerInTheZoneAtTheStartLosesTheCameraUntilANewEntry) {
    GameObject& player = Walker(world, {0, 1, 0});
    Frames(world, 2);  // 0.04 s
    EXPECT_TRUE(camera->enabled());
    // The switch-off at 0.1 s does not ask who is in the zone. Standing still brings no new entry,
    // so the camera stays off until the player has gone out and come back in.
    Frames(world, 5);  // past 0.1 s, still standing inside
    EXPECT_FALSE(camera->enabled());
    Frames(world, 20);
    EXPECT_FALSE(camera->enabled());
    player.transform().SetPosition({-5, 1, 0});
    Frames(world, 3);
    player.transform().SetPosition({0, 1, 0});
    Frames(world, 3);
    EXPECT_TRUE(camera->enabled());
}

namespace {

std::shared_ptr<AudioClip> Chime(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "chime";
    // The number of samples sets how long the clip lasts, and with it how long a touched pickup
    // remains.
    clip->samples.assign(static_cast<size_t>(clip->sampleRate * seconds), 0.1f);
    return clip;
}

// Plain pointers into the world, to be used only while the pickup exists; once it may have gone,
// the tests ask a Ref instead.
struct Pickup {
    GameObject* object;
    MeshRenderer* body;
    MeshRenderer* sparkle;
};

// The second renderer sits on a child, so hiding only the item's own renderer would not be enough.
// The clip is set before the first frame runs, and the source does not play by itself.
Pickup MakePickup(World& world, Vec3 at, std::shared_ptr<AudioClip> clip) {
    GameObject& item = world.CreateObject("Pickup");
    item.transform().SetPosition(at);
    item.AddComponent<SphereCollider>(0.4f).isTrigger = true;
    item.AddComponent<AudioSource>().playOnAwake = false;
    auto& body = item.AddComponent<MeshRenderer>();
    GameObject& child = world.CreateObject("Sparkle", &item.transform());
    auto& sparkle = child.AddComponent<MeshRenderer>();
    item.AddComponent<vPickupItem>()._audioClip = std::move(clip);
    return {&item, &body, &sparkle};
}

}  // namespace

TEST(PickupItem, TwoTouchedInOneFrameEachHideAndGoAfterTheirOwnClip) {
    World world;
    // The pickups are 0.6 apart with a radius of 0.4, so a player at x = 0 touches both in the
    // same frame. The clips differ in length to show that each pickup waits for its own.
    const Pickup shortOne = MakePickup(world, {0.3f, 1, 0}, Chime(0.2f));
    const Pickup longOne = MakePickup(world, {-0.3f, 1, 0}, Chime(0.6f));
    const Ref<GameObject> first = *shortOne.object, second = *longOne.object;
    GameObject& player = Walker(world, {-5, 1, 0});
    Frames(world, 3);
    EXPECT_TRUE(shortOne.body->enabled());
    player.transform().SetPosition({0, 1, 0});
    world.Step(0.02f);
    for (const Pickup& p : {shortOne, longOne}) {
        EXPECT_FALSE(p.body->enabled());
        EXPECT_FALSE(p.sparkle->enabled());
    }
    // With the step before, this is 0.32 s after the touch: past the clip of 0.2 s but well short
    // of the one of 0.6 s.
    Frames(world, 15);  // 0.3 s
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    Frames(world, 20);  // 0.7 s
    EXPECT_FALSE(second);
}

TEST(PickupItem, OnlyThePlayerTakesItAndAPickupWithoutAClipGoesAtOnceWithAnError) {
    World world;
    const Pickup kept = MakePickup(world, {0, 1, 0}, Chime(0.2f));
    const Pickup silent = MakePickup(world, {10, 1, 0}, nullptr);
    const Ref<GameObject> keptRef = *kept.object, silentRef = *silent.object;
    Walker(world, {0, 1, 0}, "Untagged");
    // 0.6 s is three times the length of the clip, so had the untagged walker taken the pickup, it
    // would be gone by now.
    Frames(world, 30);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(kept.body->enabled());
    LogCapture log;
    // This walker has the player's tag but stands 10 away from the first pickup, so it reaches
    // only the one without a clip.
    Walker(world, {10, 1, 0});
    Frames(world, 2);
    EXPECT_FALSE(silentRef);
    EXPECT_TRUE(log.Contains("no clip", LogLevel::Error));
}
