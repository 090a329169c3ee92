// The tip arrow as a tip controller gives it: shown when the entry's conditions hold, bobbing above its point and
// never below it, withdrawn on cancel, and not shown once the tip is no longer wanted.
#include "scenes/common/mission_tip_arrow.h"

#include <gtest/gtest.h>

#include <memory>

#include "art/markers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/quests/tip_controller.h"

namespace filiz {
namespace {

using engine::Vec3;

struct Fixture {
    engine::World world;
    MissionTipArrow* tip = nullptr;
    TipController* tips = nullptr;

    explicit Fixture(float delay) {
        tip = &BuildMissionTipArrow(world, {2, 1, 3}, 0.3f);
        // The controller starts its entries when it is enabled, so it is filled first, as a scene is loaded.
        engine::GameObject& holder = world.CreateObject("Tips");
        holder.SetActive(false);
        tips = &holder.AddComponent<TipController>();
        auto entry = std::make_shared<TipSerialize>();
        entry->TipBehavior = *tip;
        ConditionEntry wait;
        wait.Type = ConditionType::WaitForDelay;
        wait.Delay = delay;
        entry->Conditions.push_back(wait);
        tips->MyTips.push_back(entry);
        holder.SetActive(true);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) world.Step(1.0f / 60);
    }
};

TEST(TipArrow, TheControllerShowsItAfterItsDelayAndItBobsAboveItsPoint) {
    Fixture f(1.0f);
    f.Seconds(0.5f);
    EXPECT_FALSE(f.tip->IsShowing());
    f.Seconds(1.0f);
    ASSERT_TRUE(f.tip->IsShowing());
    ASSERT_TRUE(f.tip->arrow->GetComponent<engine::MeshRenderer>()->mesh);

    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 180; ++i) {
        f.world.Step(1.0f / 60);
        const Vec3 at = f.tip->arrow->transform().position();
        EXPECT_FLOAT_EQ(at.x, 2);
        EXPECT_FLOAT_EQ(at.z, 3);
        low = std::min(low, at.y);
        high = std::max(high, at.y);
    }
    EXPECT_GE(low, 1.3f - 1e-4f) << "the tip dips into what it points at";
    EXPECT_GT(high - low, f.tip->bobHeight * 0.8f) << "it should bob";
    EXPECT_LE(high - low, f.tip->bobHeight + 1e-4f) << "gently";

    f.tips->CancelTip(f.tip);
    EXPECT_FALSE(f.tip->IsShowing());
}

TEST(TipArrow, ATipNoLongerWantedIsNotShown) {
    Fixture f(0.5f);
    f.tip->SetCanGiveTip(false);
    f.Seconds(1.0f);
    EXPECT_FALSE(f.tip->IsShowing());
    f.tip->GiveTip();
    EXPECT_FALSE(f.tip->IsShowing()) << "giving by hand respects the flag too";
}

TEST(TipArrow, TheMeshPointsDownFromItsTip) {
    const engine::Mesh mesh = MakeTipArrow();
    ASSERT_GT(mesh.TriangleCount(), 0u);
    const engine::Bounds b = mesh.ComputeBounds();
    EXPECT_NEAR(b.min.y, 0, 1e-4f);
    EXPECT_NEAR(b.max.y, kTipArrowHeight, 1e-3f);
    EXPECT_NEAR(b.Center().x, 0, 1e-3f);
    EXPECT_NEAR(b.Center().z, 0, 1e-3f);
    // The head is wider than the shaft: the widest point is near the bottom.
    float widestY = 0, widest = 0;
    for (const engine::Vertex& v : mesh.vertices) {
        const float r = std::hypot(v.position.x, v.position.z);
        if (r > widest) widest = r, widestY = v.position.y;
    }
    EXPECT_LT(widestY, kTipArrowHeight * 0.6f);
}

}  // namespace
}  // namespace filiz
