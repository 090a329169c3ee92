// The replanting: a flat 100 m garden seen from straight above, a box standing on it, and the painter on the
// terrain's object, with the planting quest running.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "../quests/quest_scene.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "game/garden/planting/paint_key_buttons.h"
#include "game/garden/planting/runtime_vegetation_painter.h"

namespace {

using namespace engine;
using namespace filiz;
using Mode = RuntimeVegetationPainter::PaintMode;

// One upright triangle, 1 m wide and 4 m tall. Each call makes a new mesh, so the oak and the pine
// are different pointers and a prototype can be recognised by its mesh.
MeshPtr Spike() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{{-0.5f, 0, 0}, kUp, {}}, {{0.5f, 0, 0}, kUp, {}}, {{0, 4, 0}, kUp, {}}};
    mesh->indices = {0, 1, 2};
    return mesh;
}

// Both ids are non-zero because a texture of 0 marks an empty grass slot.
constexpr TextureId kMeadow = 7, kClover = 9;

// Keeps the asset and the painter's runtime copy apart: tests read the results from
// painter->runtimeData and look at the asset to see that it has not changed.
struct PlantingStage : quest_test::QuestScene {
    TerrainDataPtr asset;
    MeshPtr oak = Spike(), pine = Spike();
    QuestISO* mission = nullptr;
    RuntimeVegetationPainter* painter = nullptr;
    Terrain* terrain = nullptr;
    Camera* camera = nullptr;
    GameObject* indicator = nullptr;
    int reached = 0;

    /// `tweak` adjusts the painter before it wakes.
    void Build(const std::function<void(RuntimeVegetationPainter&)>& tweak = {}) {
        asset = std::make_shared<TerrainData>("garden");
        asset->SetHeightmapResolution(11);
        asset->SetSize({100, 10, 100});
        // 11 * 11 = 121 samples, each 0.2 of the 10 m terrain height.
        asset->SetHeights(0, 0, 11, 11, std::vector<float>(121, 0.2f));  // 2 m above the origin
        asset->SetTreePrototypes({TreePrototype{"oak", oak, nullptr}});
        // One tree stands before anything is planted, so tree counts start at 1 and the first
        // planted tree has index 1.
        asset->AddTreeInstance(TreeInstance{});
        asset->SetDetailPrototypes({DetailPrototype{"meadow", DetailRenderMode::Grass, nullptr, kMeadow}});
        // Fifty cells across 100 m make each grass cell 2 m wide.
        asset->SetDetailResolution(50);
        mission = &Quest("Replant");
        Load([this, tweak](QuestGiver& g) {
            g.questList.push_back(Entry(*mission));
            World& w = g.world();
            GameObject& eye = w.CreateObject("Main Camera");
            eye.tag = "MainCamera";
            // The view is straight down, so the world's up would be parallel to it and could not
            // fix the roll; forward serves as the up direction instead.
            eye.transform().SetPositionAndRotation({50, 60, 50}, LookRotation(Vec3(0, -1, 0), kForward));
            camera = &eye.AddComponent<Camera>();
            GameObject& shed = w.CreateObject("Shed");
            // The box is 2 m high around y = 3, so it stands on the ground at 2 and its roof is at
            // 4.
            shed.transform().SetPosition({80, 3, 80});
            shed.AddComponent<BoxCollider>(Vec3(4, 2, 4));
            indicator = &w.CreateObject("Brush");
            // Hidden at first, so that a visible brush proves the painter switched it on.
            indicator->SetActive(false);
            GameObject& ground = w.CreateObject("Garden");
            terrain = &ground.AddComponent<Terrain>(asset);
            ground.AddComponent<TerrainCollider>();
            painter = &ground.AddComponent<RuntimeVegetationPainter>();
            painter->myQuest = mission;
            painter->TransparetnIndicator = *indicator;
            // The first tree and the first grass are already in the asset and the second ones are
            // not, so both the reuse and the appending of prototypes are covered.
            painter->treeTemplatesForKeys = {TreePrototype{"oak", oak, nullptr}, TreePrototype{"pine", pine, nullptr}};
            painter->grassTexturesForKeys = {kMeadow, kClover};
            // The second width range is reversed on purpose and the height ranges are left empty,
            // to exercise the ordering and the defaults.
            painter->grassWidthRange = {{0.6f, 1.2f}, {1.5f, 0.5f}};
            painter->grassHeightRange = {};
            painter->OnThresholdReached.ConnectForever([this] { ++reached; });
            // Runs after the defaults above, so a test can replace any of them before the scene
            // wakes.
            if (tweak) tweak(*painter);
        });
    }

    // Only queues the event; nothing reacts until the world is stepped.
    void Push(InputEvent::Type type, Vec2 at, Key key = Key::None) {
        InputEvent e;
        e.type = type;
        e.position = at;
        e.key = key;
        world.input().Push(e);
    }
    [[nodiscard]] Vec2 ScreenOf(Vec3 p) const { return Vec2(camera->WorldToScreenPoint(p)); }
    /// Points at the ground point (x, z) and clicks there.
    void ClickAt(float x, float z) {
        // The height of 2 is the ground's. With another height the slanted view away from the
        // centre would put the click on a different ground point.
        const Vec2 at = ScreenOf({x, 2, z});
        Push(InputEvent::Type::MouseMove, at);
        // The move comes first, so the press already finds the pointer in place. Press and release
        // fall in separate frames, and one call is one click.
        Push(InputEvent::Type::MouseDown, at);
        world.Step(0.02f);
        Push(InputEvent::Type::MouseUp, at);
        world.Step(0.02f);
    }
    // Press and release arrive in the same frame, so the painter has to react to the press itself
    // and not to a key still held when the frame runs.
    void Choose(Key key) {
        Push(InputEvent::Type::KeyDown, {}, key);
        Push(InputEvent::Type::KeyUp, {}, key);
        world.Step(0.02f);
    }
    [[nodiscard]] int Density(int layer) const {
        int total = 0;
        const TerrainData& d = *painter->runtimeData;
        for (int y = 0; y < d.detailHeight(); ++y)
            for (int x = 0; x < d.detailWidth(); ++x) total += d.DetailDensity(layer, x, y);
        return total;
    }
};

TEST_F(PlantingStage, WakesOnACopyAndSetsUpItsSlots) {
    Build();
    ASSERT_TRUE(painter->runtimeData);
    EXPECT_EQ(terrain->terrainData(), painter->runtimeData);
    EXPECT_EQ(painter->runtimeData->name, "garden_runtimeClone");
    // The fixture never assigns this camera; the painter has to find it when it wakes.
    EXPECT_EQ(painter->playerCamera.Get(), camera);
    EXPECT_EQ(painter->currentMode, Mode::Tree0);

    // The oak is reused, the pine appended; the meadow grass reused, the clover appended with its range ordered.
    EXPECT_EQ(painter->treePrototypeIndices, (std::array<int, 2>{0, 1}));
    ASSERT_EQ(painter->runtimeData->treePrototypes().size(), 2u);
    EXPECT_EQ(painter->runtimeData->treePrototypes()[1].mesh, pine);
    EXPECT_EQ(painter->grassDetailIndices, (std::array<int, 2>{0, 1}));
    ASSERT_EQ(painter->runtimeData->detailPrototypes().size(), 2u);
    const DetailPrototype& clover = painter->runtimeData->detailPrototypes()[1];
    EXPECT_EQ(clover.texture, kClover);
    EXPECT_EQ(clover.renderMode, DetailRenderMode::Grass);
    // The range was given as 1.5 to 0.5 and must come out with the smaller value as the minimum.
    EXPECT_FLOAT_EQ(clover.minWidth, 0.5f);
    EXPECT_FLOAT_EQ(clover.maxWidth, 1.5f);
    EXPECT_FLOAT_EQ(clover.minHeight, 0.6f);  // no height range for the slot: the default
    EXPECT_FLOAT_EQ(clover.maxHeight, 1.2f);
    // The asset is untouched.
    EXPECT_EQ(asset->treePrototypes().size(), 1u);
    EXPECT_EQ(asset->detailPrototypes().size(), 1u);

    EXPECT_TRUE(indicator->activeSelf());
    const Vec3 scale = indicator->transform().localScale();
    // Six metres across, the same square that the trees of one click are spread over, 3 m to each
    // side.
    EXPECT_FLOAT_EQ(scale.x, 6);
    EXPECT_FLOAT_EQ(scale.y, 2.5f);
    EXPECT_FLOAT_EQ(scale.z, 6);
}

TEST_F(PlantingStage, ATreeClickPlantsFiveInItsSquareOnTheCopyOnly) {
    Build();
    ClickAt(30, 40);
    const std::vector<TreeInstance>& trees = painter->runtimeData->treeInstances();
    ASSERT_EQ(trees.size(), 6u);  // the asset's one and the click's five
    EXPECT_EQ(painter->placedCount, 5);
    for (size_t i = 1; i < trees.size(); ++i) {
        const TreeInstance& t = trees[i];
        EXPECT_EQ(t.prototypeIndex, 0);
        // Tree positions are fractions of the terrain's size, so times 100 gives metres. The extra
        // 0.01 over the 3 m half side leaves room for rounding.
        EXPECT_NEAR(t.position.x * 100, 30, 3.01f);
        EXPECT_NEAR(t.position.z * 100, 40, 3.01f);
        EXPECT_NEAR(t.position.y, 0.2f, 1e-4f);  // the ground's height as a fraction of the terrain's
        EXPECT_GE(t.widthScale, 0.8f);
        EXPECT_LE(t.widthScale, 1.4f);
        // An exact comparison: width and height share one scale, so a tree keeps its proportions.
        EXPECT_EQ(t.widthScale, t.heightScale);
        EXPECT_EQ(t.rotation, 0);
    }
    EXPECT_EQ(asset->treeInstanceCount(), 1);

    // The second tree kind, then a click at the corner: clipped to the terrain.
    Choose(Key::Num2);
    // The square would span x from -2.5 to 3.5 and z from 96.5 to 102.5. Inside the terrain that
    // leaves fractions 0 to 0.035 and 0.965 to 1, and all five trees still have to land there.
    ClickAt(0.5f, 99.5f);
    ASSERT_EQ(painter->runtimeData->treeInstanceCount(), 11);
    for (int i = 6; i < 11; ++i) {
        const TreeInstance& t = painter->runtimeData->treeInstances()[static_cast<size_t>(i)];
        EXPECT_EQ(t.prototypeIndex, 1);
        EXPECT_TRUE(t.position.x >= 0 && t.position.x <= 0.035f && t.position.z >= 0.965f && t.position.z <= 1);
    }
    EXPECT_EQ(painter->placedCount, 10);
}

TEST_F(PlantingStage, ClicksOffTheTerrainPlantNothingButTheBrushFollows) {
    Build();
    // The ray from (50, 60, 50) to the ground at (80, 2, 80) crosses the roof's height of 4 near x
    // = z = 79, inside the box, so the shed is hit before the ground.
    ClickAt(80, 80);  // on the shed's roof
    EXPECT_EQ(painter->placedCount, 0);
    EXPECT_EQ(painter->runtimeData->treeInstanceCount(), 1);
    // The brush floats 0.1 above what it points at: the roof at 4 gives 4.1, and the ground at 2
    // gives 2.1.
    EXPECT_NEAR(indicator->transform().position().y, 4.1f, 0.01f);

    // Into the sky beyond the terrain: nothing hit, the brush stays where it was.
    camera->transform().SetRotation(LookRotation(kUp, kForward));
    ClickAt(50, 50);
    EXPECT_EQ(painter->placedCount, 0);
    EXPECT_NEAR(indicator->transform().position().y, 4.1f, 0.01f);
    // Missing the terrain is ordinary use and stays silent, unlike clicking with an empty slot.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PlantingStage, APressOnTheInterfacePlantsNothingBehindIt) {
    Build();
    // A brush button over the ground where (30, 40) shows: its click is the button's, not the ground's.
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    RequireRect(canvas).Stretch();
    GameObject& button = world.CreateObject("Brush button", &canvas.transform());
    const Vec2 at = ScreenOf({30, 2, 40});
    // The rectangle begins 40 to the left of and below the point and is 80 wide and high, so the
    // click lands in its middle.
    RequireRect(button).Place({0, 0}, at - Vec2(40), {80, 80});
    button.AddComponent<UiImage>();
    int clicks = 0;
    button.AddComponent<Button>().onClick.ConnectForever([&clicks] { ++clicks; });
    // Gives the new canvas and its button a frame in the scene before the click arrives.
    world.Step(0.02f);
    ClickAt(30, 40);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(painter->placedCount, 0);
    EXPECT_EQ(painter->runtimeData->treeInstanceCount(), 1);
    // Beside the button the ground takes the click.
    ClickAt(60, 40);
    // Shows that the painter was working all along, so the zero before it was due to the button.
    EXPECT_EQ(painter->placedCount, 5);
}

TEST_F(PlantingStage, TheBrushLiesOnTheGroundAndFacesTheCamera) {
    Build();
    // The camera looks along (0, -28, 40), straight at the ground point (50, 2, 50), which
    // therefore lies in the middle of the view.
    camera->transform().SetPositionAndRotation({50, 30, 10}, LookRotation(glm::normalize(Vec3(0, -28, 40)), kUp));
    const Vec2 at = ScreenOf({50, 2, 50});
    Push(InputEvent::Type::MouseMove, at);
    world.Step(0.02f);
    const Transform& t = indicator->transform();
    EXPECT_NEAR(t.position().x, 50, 0.05f);
    EXPECT_NEAR(t.position().y, 2.1f, 1e-3f);
    EXPECT_NEAR(t.position().z, 50, 0.05f);
    const Vec3 up = t.rotation() * kUp, forward = t.rotation() * kForward;
    EXPECT_NEAR(up.y, 1, 1e-4f);
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    // The camera stands at z = 10 and the brush at z = 50, so the way back to it is along -z.
    EXPECT_NEAR(forward.z, -1, 1e-3f);  // across the ground towards the camera

    // Right under the camera there is no way across the ground to it: the brush takes the camera's forward.
    const Vec3 look = glm::normalize(Vec3(0, -3, 1));
    // The camera is now exactly above (50, 2, 50). Flattened onto the ground, the direction from
    // brush to camera has zero length and cannot be normalised, hence the separate case.
    camera->transform().SetPositionAndRotation({50, 30, 50}, LookRotation(look, kUp));
    Push(InputEvent::Type::MouseMove, ScreenOf({50, 2, 50}));
    world.Step(0.02f);
    // The camera's forward is taken as it is, downward slope included, so here the brush does not
    // lie flat.
    EXPECT_NEAR(glm::distance(t.rotation() * kForward, look), 0, 1e-3f);
}

TEST_F(PlantingStage, GrassRaisesItsPatchAndStaysInsideTheMap) {
    Build();
    Choose(Key::Num3);
    ClickAt(50, 50);
    // A grass click counts 30 against a tree click's 5, and on empty ground the density rises by
    // the same 30.
    EXPECT_EQ(painter->placedCount, 30);
    EXPECT_EQ(Density(0), 30);
    EXPECT_EQ(Density(1), 0);
    // cx = 0.5 * 49 = 24.5 rounds to 24: the patch spans cells 22..26.
    const TerrainData& d = *painter->runtimeData;
    int inPatch = 0;
    for (int y = 22; y <= 26; ++y)
        for (int x = 22; x <= 26; ++x) inPatch += d.DetailDensity(0, x, y);
    // The whole layer also sums to 30, so nothing fell outside the 5 by 5 patch.
    EXPECT_EQ(inPatch, 30);
    EXPECT_EQ(asset->DetailDensity(0, 24, 24), 0);

    // At the far corner the patch moves inward; a full cell stays at the ceiling.
    Choose(Key::Num4);
    // Fills the last five cells each way, 45 to 49, to the ceiling of 64. The click's centre is
    // 0.999 * 49, which rounds to 49, and a patch of 47 to 51 would leave the map, so it has to
    // shift onto exactly these cells.
    painter->runtimeData->SetDetailLayer(45, 45, 1, 5, 5, std::vector<int>(25, 64));
    ClickAt(99.9f, 99.9f);
    // The count goes up by 30 although no cell could take more: it follows the clicks' planting,
    // not the density actually gained.
    EXPECT_EQ(painter->placedCount, 60);
    EXPECT_EQ(Density(1), 25 * 64);
}

TEST_F(PlantingStage, KeysAndButtonsChooseTheBrush) {
    Build();
    struct Case {
        Key key;
        Mode mode;
    };
    // The painter wakes on Tree0, so the order is chosen to make every key change the mode, with
    // Num1 last to come back.
    for (const Case c : {Case{Key::Num3, Mode::Grass0}, Case{Key::Num2, Mode::Tree1}, Case{Key::Num4, Mode::Grass1},
                         Case{Key::Num1, Mode::Tree0}}) {
        Choose(c.key);
        EXPECT_EQ(painter->currentMode, c.mode) << static_cast<int>(c.key);
    }
    // Two in one frame: the later in the painter's order wins.
    Push(InputEvent::Type::KeyDown, {}, Key::Num4);
    Push(InputEvent::Type::KeyDown, {}, Key::Num2);
    world.Step(0.02f);
    // Num2 was pushed last, so if the order of arrival decided, the result would be Tree1.
    EXPECT_EQ(painter->currentMode, Mode::Grass1);
    // Both keys are released so that neither is still down when the buttons are tried.
    Push(InputEvent::Type::KeyUp, {}, Key::Num4);
    Push(InputEvent::Type::KeyUp, {}, Key::Num2);
    world.Step(0.02f);

    auto& buttons = world.CreateObject("Brush buttons").AddComponent<PaintKeyButtons>();
    EXPECT_EQ(buttons.Label(0), "1");
    EXPECT_EQ(buttons.Label(3), "4");
    EXPECT_EQ(buttons.Label(4), "");
    // Button i selects the mode with value i + 1, so the modes start at 1, with Tree0 for button
    // 0. Going downwards from Grass1 makes each press a real change.
    for (int i : {2, 1, 0}) {
        buttons.Press(i);
        world.Step(0.02f);
        EXPECT_EQ(painter->currentMode, static_cast<Mode>(i + 1));
    }
    // An index outside the buttons is ignored, just as Label gives an empty text for one past the
    // end.
    buttons.Press(-1);
    world.Step(0.02f);
    EXPECT_EQ(painter->currentMode, Mode::Tree0);
}

TEST_F(PlantingStage, TheThresholdCompletesOnceOnTheClickThatReachesIt) {
    Build();
    // The quest has to be running first, or its completion below would say nothing about the
    // painter.
    ASSERT_TRUE(mission->isActive);
    Choose(Key::Num3);
    // Six grass clicks give 180 and three tree clicks 15, together 195, one tree click short of
    // the 200 that triggers. Both kinds add to the same count.
    for (int i = 0; i < 6; ++i) ClickAt(20.0f + 10 * i, 30);
    Choose(Key::Num1);
    for (int i = 0; i < 3; ++i) ClickAt(20.0f + 10 * i, 60);
    EXPECT_EQ(painter->placedCount, 195);
    EXPECT_EQ(reached, 0);
    EXPECT_FALSE(painter->triggered);

    ClickAt(70, 60);
    EXPECT_EQ(painter->placedCount, 200);
    EXPECT_TRUE(painter->triggered);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(mission->isCompleted);
    EXPECT_TRUE(log.Contains("Trigger reached: placedCount=200", LogLevel::Info));

    // After the trigger both brushes are tried, a tree and then grass, since each must refuse to
    // plant and the count must stay at 200.
    const int trees = painter->runtimeData->treeInstanceCount();
    ClickAt(70, 70);
    Choose(Key::Num3);
    ClickAt(70, 70);
    EXPECT_EQ(painter->placedCount, 200);
    EXPECT_EQ(painter->runtimeData->treeInstanceCount(), trees);
    EXPECT_EQ(reached, 1);
}

TEST_F(PlantingStage, AnEmptySlotWarnsAndPlantsNothing) {
    Build([](RuntimeVegetationPainter& p) {
        p.treeTemplatesForKeys[1] = TreePrototype{};
        p.grassTexturesForKeys[0] = 0;
    });
    // An empty slot keeps its place with index -1, so the remaining keys still match their own
    // prototypes.
    EXPECT_EQ(painter->treePrototypeIndices[1], -1);
    EXPECT_EQ(painter->grassDetailIndices[0], -1);
    Choose(Key::Num2);
    ClickAt(50, 50);
    Choose(Key::Num3);
    ClickAt(50, 50);
    EXPECT_EQ(painter->placedCount, 0);
    EXPECT_EQ(painter->runtimeData->treeInstanceCount(), 1);
    // One warning for each of the two clicks; waking with empty slots, or choosing one, adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("çimen slotu", LogLevel::Warning));
}

}  // namespace
