// The litter in Greenholm's park: the litter and the counter while the quest runs, picking up and emptying into
// the bins, the guide after a delivery that leaves nothing carried, and a city built with the park already clean.
#include <stdexcept>
#include <string>

#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/city/trash/trash_bin_interactable.h"
#include "game/city/trash/trash_collection_manager.h"
#include "game/city/trash/trash_interactable.h"
#include "game/player/path_controller.h"
#include "game/player/virtual_joystick.h"
#include "scenes/city/city_stage.h"
#include "scenes/common/mission_tip_arrow.h"

namespace filiz::testing {
namespace {

/// The park clean and the board's quest running, as a player who comes back finds them.
void BuildTrashDone(CityMissionContext& context, QuestData& entry) {
    BuildWithItsQuestDone(context, BuildTrashMission);
    engine::GameObject& place = context.world.CreateObject("Next mission", &context.city.root->transform());
    place.transform().SetPosition(context.plan.playerStart);
    entry.questISO = &QuestAssets::Quest("city.board");
    entry.questISO->isActive = true;
    entry.PathTransform = place.transform();
}

class TrashMission : public CityStage {
protected:
    void Load(bool touch = false) { CityStage::Load(BuildTrashMission, touch); }

    [[nodiscard]] TrashCollectionManager& Rules() const {
        return *world->FindObjectOfType<TrashCollectionManager>(true);
    }
    [[nodiscard]] std::vector<TrashInteractable*> Litter() const {
        return world->FindObjectsOfType<TrashInteractable>();
    }
    [[nodiscard]] TrashBinInteractable& Bin(TrashType type) const {
        for (TrashBinInteractable* bin : world->FindObjectsOfType<TrashBinInteractable>(true))
            if (bin->trashType == type) return *bin;
        throw std::runtime_error("no bin of the kind");
    }
    [[nodiscard]] std::string Counted(const char* kind) const {
        engine::GameObject* row = world->Find(std::string("Counter ") + kind);
        return row ? row->transform().Find("Amount")->gameObject().GetComponent<engine::Text>()->text : "hidden";
    }
    [[nodiscard]] PathController& Guide() const { return *kit.guide; }

    /// Walks up to a piece and picks it up with E.
    void PickUp(TrashInteractable& piece) {
        const engine::Vec3 at = piece.transform().position();
        StandAt(at + engine::Vec3(0, 0, -0.9f), 0);
        Press(engine::Key::E);
    }
    /// Stands where a child empties into the bin, facing it, and presses E; then watches the whole delivery.
    void Empty(TrashBinInteractable& bin, double watch = 4.2) {
        const engine::Vec3 front = bin.transform().TransformPoint({0, 0, -0.75f});
        const engine::Vec3 in = bin.transform().position() - front;
        StandAt({front.x, 0, front.z}, glm::degrees(std::atan2(in.x, in.z)));
        Press(engine::Key::E);
        Seconds(watch);
    }
};

TEST_F(TrashMission, TheLitterAndItsCounterShowOnlyWhileTheQuestRuns) {
    Load();
    ASSERT_TRUE(quest->isActive);
    EXPECT_EQ(Litter().size(), objects.litter.size());
    EXPECT_NE(world->Find("Litter counter"), nullptr);
    EXPECT_EQ(Counted("paper"), "0");
    // The guide leads to the first piece, and an arrow bobs over it.
    ASSERT_TRUE(Guide().TargetMission);
    EXPECT_EQ(Guide().TargetMission.Get(), &Rules().FirstTrashInScene()->transform());
    auto* arrow = world->FindObjectOfType<MissionTipArrow>(true);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->IsShowing());
    EXPECT_LT(glm::distance(arrow->restPoint, Guide().TargetMission->position()), 1.0f);
    // The quest set aside, the counter goes and the bins have nothing to say.
    quest->isActive = false;
    Seconds(0.1);
    EXPECT_EQ(world->Find("Litter counter"), nullptr);
    EXPECT_FALSE(arrow->IsShowing());
    for (auto* box : Bin(TrashType::Paper).gameObject().GetComponents<engine::Collider>()) EXPECT_FALSE(box->enabled());
    quest->isActive = true;
}

TEST_F(TrashMission, TheWayFromEveryPieceToTheBinsGoesRoundTheRailingsAndWalls) {
    Load();
    const auto& navigation = world->System<engine::NavigationSystem>();
    // A point of the way inside a solid block the child cannot step over is a way the child cannot walk.
    const auto insideABlock = [&](engine::Vec3 p) -> const LevelBlock* {
        for (const LevelBlock& block : plan_->blocks) {
            if (block.centre.y + block.size.y / 2 < p.y + 0.3f) continue;
            const engine::Vec3 local = glm::inverse(engine::EulerToQuat({0, block.yaw, 0})) * (p - block.centre);
            if (std::abs(local.x) < block.size.x / 2 - 0.05f && std::abs(local.z) < block.size.z / 2 - 0.05f)
                return &block;
        }
        return nullptr;
    };
    for (engine::GameObject* place : objects.litter) {
        engine::NavMeshPath path;
        ASSERT_TRUE(navigation.CalculatePath(place->transform().position(),
                                             Bin(TrashType::Paper).transform().TransformPoint({0, 0, -0.75f}),
                                             engine::kAllAreas, path));
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << place->name;
        for (size_t i = 0; i + 1 < path.corners.size(); ++i)
            for (float t = 0; t <= 1; t += 0.02f) {
                const engine::Vec3 p = glm::mix(path.corners[i], path.corners[i + 1], t);
                const LevelBlock* block = insideABlock(p);
                EXPECT_EQ(block, nullptr)
                    << place->name << " through " << (block ? block->name : "") << " at " << p.x << ", " << p.z;
                if (block) return;
            }
    }
}

TEST_F(TrashMission, TheCounterCoversNoneOfTheTouchControlsOrTheCards) {
    Load(/*touch=*/true);
    for (engine::Vec2 screen : {engine::Vec2(1280, 720), engine::Vec2(1024, 768), engine::Vec2(2560, 1080)}) {
        SCOPED_TRACE(screen.x);
        world->input().SetScreenSize(screen);
        world->Step(1.0f / 60);
        world->System<engine::UiSystem>().ForceLayout();
        const engine::Rect counter = engine::RequireRect(*world->Find("Litter counter")).ScreenRect();
        EXPECT_GE(counter.x, 0);
        EXPECT_LE(counter.Max().x, screen.x);
        for (const char* other : {VirtualJoystick::kMovementName, VirtualJoystick::kCameraName, "JumpButton",
                                  "InteractButton", "PathButton", "SprintButton", "MenuButton", "Score", "Clock"}) {
            engine::GameObject* o = world->Find(other);
            ASSERT_NE(o, nullptr) << other;
            const engine::Rect r = engine::RequireRect(*o).ScreenRect();
            const engine::Rect both = counter.Intersect(r);
            EXPECT_FALSE(both.width > 0 && both.height > 0) << other;
        }
        const engine::Rect card = engine::RequireRect(*kit.panels.questPanel).ScreenRect();
        const engine::Rect both = counter.Intersect(card);
        EXPECT_FALSE(both.width > 0 && both.height > 0) << "the quest card";
    }
}

TEST_F(TrashMission, EachPieceCountsOnceAndTheLastBinEndsTheQuestOnce) {
    Load();
    int given = 0;
    kit.giver->questList[0].onQuestGive.Connect(*kit.giver, [&given] { ++given; });
    for (TrashInteractable* piece : Litter()) {
        engine::Ref<TrashInteractable> held = *piece;
        PickUp(*piece);
        Seconds(0.1);
        EXPECT_FALSE(held) << "a piece stays after its pick-up";
    }
    EXPECT_TRUE(Litter().empty());
    // Two of each kind, each counted once at its pick-up.
    for (const char* kind : {"paper", "metal", "plastic", "glass", "organic"}) EXPECT_EQ(Counted(kind), "2") << kind;
    // With nothing left to pick up, the guide leads to a bin for what is carried.
    ASSERT_TRUE(Guide().TargetMission);
    EXPECT_NE(Guide().TargetMission->gameObject().GetComponent<TrashBinInteractable>(), nullptr);

    // A bin whose kind is all emptied stays shut.
    Empty(Bin(TrashType::Paper));
    const engine::Quat shut = Bin(TrashType::Paper).MoveablePart->transform().localRotation();
    Empty(Bin(TrashType::Paper), 0.5);
    EXPECT_EQ(Bin(TrashType::Paper).TrashState, TrashState::Closed);
    EXPECT_EQ(Bin(TrashType::Paper).MoveablePart->transform().localRotation(), shut);
    EXPECT_EQ(Counted("paper"), "2");

    for (TrashType type : {TrashType::Metal, TrashType::Plastic, TrashType::Glass}) Empty(Bin(type));
    EXPECT_TRUE(quest->isActive);
    // The lid opens, the bag slides in, and at the moment the lid is open the last kind is in: the quest is done.
    TrashBinInteractable& last = Bin(TrashType::Organic);
    Empty(last, 0.5);
    EXPECT_NE(last.TrashState, TrashState::Closed);
    EXPECT_FALSE(quest->isCompleted);
    Seconds(0.7);
    EXPECT_TRUE(last.TrashPack->activeSelf());
    EXPECT_TRUE(quest->isCompleted);
    Seconds(3);
    EXPECT_EQ(last.TrashState, TrashState::Closed);
    EXPECT_FALSE(last.TrashPack->activeSelf());
    EXPECT_EQ(world->Find("Litter counter"), nullptr);
    // Used again, the bins are silent and nothing is given again.
    Empty(last);
    EXPECT_EQ(given, 0);
    EXPECT_TRUE(Rules().IsQuestEnded());
}

TEST_F(TrashMission, AnEarlyDeliveryLeadsTheChildBackToTheLitterWithTheLineStillOn) {
    Load();
    Guide().SetHelp();
    ASSERT_TRUE(Guide().NeedHelp);
    TrashInteractable* paper = nullptr;
    for (TrashInteractable* piece : Litter())
        if (piece->TrashType == TrashType::Paper && !paper) paper = piece;
    ASSERT_NE(paper, nullptr);
    PickUp(*paper);
    Seconds(0.1);
    Empty(Bin(TrashType::Paper));
    // Nothing carried and litter still about: the guide leads to the first piece left, its line still drawn.
    ASSERT_TRUE(Guide().TargetMission);
    EXPECT_EQ(Guide().TargetMission.Get(), &Rules().FirstTrashInScene()->transform());
    EXPECT_TRUE(Guide().NeedHelp);
    EXPECT_EQ(Rules().Find(TrashType::Paper)->DeliveredTrashAmount, 1);
    // A child who had the line off is not given it.
    Guide().SetHelp();
    TrashInteractable* more = nullptr;
    for (TrashInteractable* piece : Litter())
        if (piece->TrashType == TrashType::Paper) more = piece;
    ASSERT_NE(more, nullptr);
    PickUp(*more);
    Seconds(0.1);
    Empty(Bin(TrashType::Paper));
    EXPECT_FALSE(Guide().NeedHelp);
    EXPECT_EQ(Guide().TargetMission.Get(), &Rules().FirstTrashInScene()->transform());
}

TEST_F(TrashMission, GivenAgainItKeepsWhatWasPickedUpAndLeadsToWhatIsLeft) {
    Load();
    std::vector<TrashInteractable*> pieces = Litter();
    PickUp(*pieces[0]);
    PickUp(*pieces[1]);
    Seconds(0.1);
    kit.giver->questList[0].onQuestGive.Raise();
    Seconds(0.1);
    EXPECT_EQ(Litter().size(), objects.litter.size() - 2);
    EXPECT_EQ(Counted("paper"), "1");
    EXPECT_EQ(Counted("metal"), "1");
    EXPECT_EQ(Rules().TrashesInScene.size(), objects.litter.size() - 2) << "no piece is listed twice";
    EXPECT_EQ(Guide().TargetMission.Get(), &Rules().FirstTrashInScene()->transform());
}

TEST_F(TrashMission, ACityBuiltWithTheParkCleanShowsNoLitterAndSilentBins) {
    CityStage::Load(BuildTrashDone);
    EXPECT_TRUE(Litter().empty());
    EXPECT_EQ(world->Find("Litter counter"), nullptr);
    for (TrashBinInteractable* bin : world->FindObjectsOfType<TrashBinInteractable>()) {
        EXPECT_EQ(bin->TrashState, TrashState::Closed);
        for (auto* box : bin->gameObject().GetComponents<engine::Collider>()) EXPECT_FALSE(box->enabled());
    }
    // The bins still stand in the child's way, through their bodies.
    EXPECT_TRUE(
        Bin(TrashType::Glass).transform().Find("Body")->gameObject().GetComponent<engine::Collider>()->enabled());
}

}  // namespace
}  // namespace filiz::testing
