/*
 * Plays the trash collection game in a small street: picking up an item raises its kind's carried
 * count, a bin turns that count into a delivered one once its lid has opened, and meeting the
 * required amounts ends the quest. Along the way the guide is aimed at a remaining item, then at a
 * bin for something carried, or is closed. Street() has to build the scene first; the tests then
 * call InteractAction themselves and let time pass. Opening takes one second, so several checks
 * sit just before or after that mark.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/city/trash/recycle_ui_setter.h"
#include "game/city/trash/trash_bin_interactable.h"
#include "game/city/trash/trash_collection_manager.h"
#include "game/city/trash/trash_interactable.h"
#include "game/player/path_controller.h"
#include "game/water/water_stage.h"

using namespace water_test;

namespace {

const Quat kOpen = EulerToQuat({-100, 0, 0});
const Vec3 kBagRest{0, 1.5f, 0};

struct TrashStreet : WaterStage {
    PathController* guide = nullptr;
    TrashCollectionManager* manager = nullptr;
    RecycleUISetter* panel = nullptr;
    std::map<TrashType, Text*> rows;
    std::vector<TrashInteractable*> items;
    std::map<TrashType, TrashBinInteractable*> bins;
    int closings = 0;

    /// Records as (kind, required); items and bins by kind, in registration order. Icons are 10 + the kind.
    void Street(std::vector<std::pair<TrashType, int>> records, std::vector<TrashType> itemKinds,
                std::vector<TrashType> binKinds) {
        Build([&](World& w) {
            guide = &w.CreateObject("Guide").AddComponent<PathController>();
            manager = &w.CreateObject("Trash").AddComponent<TrashCollectionManager>();
            manager->myQuest = mission;
            for (auto [kind, required] : records)
                manager->TrashCollectionDatas.push_back({.TrashType = kind, .RequiredTrashAmount = required});
            panel = &w.CreateObject("Counter").AddComponent<RecycleUISetter>();
            // Rows exist for kinds 0 to 4 whether or not they have a record, so a pick-up without
            // a record can still be read from the panel.
            for (int k = 0; k < 5; ++k) {
                Text& label = w.CreateObject("Row", &panel->transform()).AddComponent<Text>();
                rows[static_cast<TrashType>(k)] = &label;
                panel->UIDatas.push_back({.trashType = static_cast<TrashType>(k), .AmountText = label});
            }
            float x = 0;
            for (TrashType kind : itemKinds) {
                GameObject& item = w.CreateObject(TrashTypeName(kind));
                // x grows by 2 before it is used, so items stand at x = 2, 4, 6 in list order,
                // across the street from the bins.
                item.transform().SetPosition({x += 2, 0, 10});
                auto& trash = item.AddComponent<TrashInteractable>();
                trash.TrashType = kind;
                items.push_back(&trash);
            }
            // Bins are created in the order of binKinds, while the map sorts them by kind; to know
            // which registered first, look at the list passed in.
            for (TrashType kind : binKinds) bins[kind] = &Bin(w, kind);
        });
        manager->PathClosed.ConnectForever([this] { ++closings; });
    }

    // Builds a closed bin with its parts as children. Its x is three times the kind, so glass,
    // kind 3, stands at (9, 0, −10).
    TrashBinInteractable& Bin(World& w, TrashType kind) {
        GameObject& body = w.CreateObject(std::string(TrashTypeName(kind)) + " bin");
        body.transform().SetPosition({static_cast<float>(kind) * 3, 0, -10});
        auto& bin = body.AddComponent<TrashBinInteractable>();
        bin.trashType = kind;
        bin.MoveablePart = w.CreateObject("Lid", &body.transform());
        bin.TrashPack = w.CreateObject("Bag", &body.transform());
        bin.TrashPack->transform().SetLocalPosition(kBagRest);
        bin.TrashPack->SetActive(false);
        // The target stays at the body's origin, so the bag's way in leads from 1.5 above it down
        // to it; afterwards the bag is expected hidden and back at kBagRest.
        bin.TrashPackTarget = w.CreateObject("Inside", &body.transform()).transform();
        bin.OpenRotation = kOpen;
        // The renderer is not handed to the bin, yet a test reads bin.iconRenderer, so the bin has
        // to find it by itself.
        w.CreateObject("Icon", &body.transform()).AddComponent<SpriteRenderer>();
        bin.paperIcon = 10;
        bin.metalIcon = 11;
        bin.plasticIcon = 12;
        bin.glassIcon = 13;
        bin.organicIcon = 14;
        return bin;
    }

    // `i` counts in creation order and does not shift as items are removed. The picked object is
    // gone after the frame, so its pointer in items must not be followed again.
    void PickUp(int i) {
        items[static_cast<size_t>(i)]->InteractAction(nullptr);
        Frames(1);
    }
    // Dereferences what Find returns, so ask just for a kind that Street() was given a record of.
    TrashCollectionData& Record(TrashType kind) { return *manager->Find(kind); }
    [[nodiscard]] Transform* Aim() const { return guide->TargetMission.Get(); }
    // Not const because operator[] inserts: a kind without a bin would add a null entry and then
    // be dereferenced.
    [[nodiscard]] Quat Lid(TrashType kind) { return bins[kind]->MoveablePart->transform().localRotation(); }
};

}  // namespace

TEST_F(TrashStreet, PickUpsAimTheGuideAtTheNextItemThenAtBinsAndTheLastDeliveryEndsTheQuestAtItsOneSecondMark) {
    Street({{TrashType::Paper, 2}, {TrashType::Glass, 1}}, {TrashType::Paper, TrashType::Glass, TrashType::Paper},
           {TrashType::Glass, TrashType::Paper});
    EXPECT_EQ(Aim(), &items[2]->transform()) << "each item aims the guide at itself as it registers";
    EXPECT_EQ(bins[TrashType::Glass]->iconRenderer->texture, 13u);
    EXPECT_EQ(bins[TrashType::Paper]->iconRenderer->texture, 10u);
    EXPECT_EQ(manager->TrashBinsInScene.size(), 2u);

    PickUp(1);
    EXPECT_EQ(Aim(), &items[0]->transform()) << "the first remaining item, not the nearest";
    EXPECT_EQ(Record(TrashType::Glass).CollectedTrashAmount, 1);
    EXPECT_EQ(rows[TrashType::Glass]->text, "1");
    EXPECT_TRUE(log.Contains("Collected Glass. Total Collected: 1", LogLevel::Info));
    PickUp(0);
    PickUp(2);
    EXPECT_TRUE(manager->TrashesInScene.empty());
    EXPECT_EQ(world.Find("Paper"), nullptr) << "picked-up items are gone";
    // Paper is the first carried record; the guide goes to its bin although the glass bin registered first.
    EXPECT_EQ(Aim(), &bins[TrashType::Paper]->transform());

    TrashBinInteractable& paperBin = *bins[TrashType::Paper];
    paperBin.InteractAction(nullptr);
    Frames(1);
    EXPECT_EQ(paperBin.TrashState, TrashState::Animating);
    EXPECT_FALSE(paperBin.CanInteract());
    Seconds(0.5f);
    paperBin.InteractAction(nullptr);  // E while the lid moves changes nothing
    EXPECT_EQ(Record(TrashType::Paper).DeliveredTrashAmount, 0) << "nothing counts before the lid is open";
    // Together with the 0.5 s before, this passes the one-second mark: both paper items move from
    // carried to delivered in one step, and the guide turns to glass, the kind still carried.
    Seconds(0.6f);
    EXPECT_EQ(paperBin.TrashState, TrashState::Open);
    EXPECT_EQ(Record(TrashType::Paper).DeliveredTrashAmount, 2);
    EXPECT_EQ(Record(TrashType::Paper).CollectedTrashAmount, 0);
    EXPECT_LT(glm::length(Lid(TrashType::Paper) - kOpen), 1e-4f);
    EXPECT_TRUE(paperBin.TrashPack->activeSelf()) << "the bag slides in while the lid is open";
    EXPECT_EQ(Aim(), &bins[TrashType::Glass]->transform());
    EXPECT_EQ(rows[TrashType::Paper]->text, "2") << "a row counts an item once, at its pick-up";
    EXPECT_TRUE(QuestCards() == std::vector<std::string>{"Mission"});

    // About 4.1 s after the interaction the closing is over too: lid, bag and state must be back
    // where they began.
    Seconds(3.0f);
    EXPECT_EQ(paperBin.TrashState, TrashState::Closed);
    EXPECT_LT(glm::length(Lid(TrashType::Paper) - Quat(1, 0, 0, 0)), 1e-4f);
    EXPECT_FALSE(paperBin.TrashPack->activeSelf());
    EXPECT_EQ(paperBin.TrashPack->transform().localPosition(), kBagRest);

    bins[TrashType::Glass]->InteractAction(nullptr);
    // Brackets the mark at 0.9 and 1.1 s: the quest ends as the last lid opens, not after the bin
    // has closed.
    Seconds(0.9f);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{});
    Seconds(0.2f);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"Next"});
    EXPECT_TRUE(log.Contains("All trash types have been delivered! Mini-game complete.", LogLevel::Info));
}

TEST_F(TrashStreet, AKindWithoutARecordIsPickedUpButNeverCountedAndItsBinNeverOpens) {
    Street({{TrashType::Paper, 1}}, {TrashType::Metal, TrashType::Paper}, {TrashType::Metal, TrashType::Paper});
    PickUp(0);
    EXPECT_TRUE(log.Contains("Trash type Metal not recognized.", LogLevel::Warning));
    EXPECT_EQ(manager->TrashesInScene.size(), 1u);
    EXPECT_EQ(world.Find("Metal"), nullptr);
    EXPECT_EQ(rows[TrashType::Metal]->text, "1") << "the panel still shows the pick-up";

    // The two bins stay shut for different reasons: metal has no record at all, paper has one with
    // a carried count of zero.
    bins[TrashType::Metal]->InteractAction(nullptr);
    bins[TrashType::Paper]->InteractAction(nullptr) /* nothing of paper carried yet */;
    Seconds(1.5f);
    for (TrashType kind : {TrashType::Metal, TrashType::Paper}) {
        EXPECT_EQ(bins[kind]->TrashState, TrashState::Closed);
        EXPECT_EQ(Lid(kind), Quat(1, 0, 0, 0)) << TrashTypeName(kind);
    }
    // Even opened by hand, a bin of a kind without a record delivers nothing and does not test completion.
    bins[TrashType::Metal]->OpenTrash();
    Seconds(4.5f);
    EXPECT_EQ(Record(TrashType::Paper).DeliveredTrashAmount, 0);
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"Mission"});
}

// Kind 7 lies outside 0 to 4. The street has no other bin, so an empty list proves the refusal.
TEST_F(TrashStreet, ABinOfAnUnknownKindDoesNotRegister) {
    Street({{TrashType::Paper, 1}}, {TrashType::Paper}, {});
    auto& odd = world.CreateObject("Odd bin").AddComponent<TrashBinInteractable>();
    odd.trashType = static_cast<TrashType>(7);
    Frames(1);
    EXPECT_TRUE(log.Contains("has no kind 7", LogLevel::Error));
    EXPECT_TRUE(manager->TrashBinsInScene.empty());
}

// The amount is taken at the mark, not at the interaction. With the bin used at 0 s and items
// picked up at about 0, 0.5 and 1.5 s, the first delivery takes 2 and leaves 1, which the second
// brings to the required 3.
TEST_F(TrashStreet, ItemsPickedUpAfterTheOneSecondMarkStayCarriedForTheNextDelivery) {
    Street({{TrashType::Plastic, 3}}, {TrashType::Plastic, TrashType::Plastic, TrashType::Plastic},
           {TrashType::Plastic});
    PickUp(0);
    bins[TrashType::Plastic]->InteractAction(nullptr);
    Seconds(0.5f);
    PickUp(1);  // before the mark: part of this delivery
    Seconds(1.0f);
    EXPECT_EQ(Record(TrashType::Plastic).DeliveredTrashAmount, 2);
    PickUp(2);  // after it: carried on
    Seconds(3.0f);
    EXPECT_EQ(Record(TrashType::Plastic).CollectedTrashAmount, 1);
    EXPECT_EQ(Aim(), &bins[TrashType::Plastic]->transform()) << "the last pick-up aims at the bin for it";
    bins[TrashType::Plastic]->InteractAction(nullptr);
    Seconds(1.1f);
    EXPECT_EQ(Record(TrashType::Plastic).DeliveredTrashAmount, 3);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
}

TEST_F(TrashStreet, ADeliveryWithNothingElseCarriedClosesTheGuideAndTellsTheSceneWhichItemIsLeft) {
    Street({{TrashType::Organic, 2}, {TrashType::Glass, 1}}, {TrashType::Organic, TrashType::Glass, TrashType::Organic},
           {TrashType::Organic, TrashType::Glass});
    TrashInteractable* leftAfter = nullptr;
    // The handler calls back into the manager during the event, so the list of items must already
    // be up to date when PathClosed fires. With item 0 picked up, the glass item at index 1 comes
    // first.
    manager->PathClosed.ConnectForever([&] { leftAfter = manager->FirstTrashInScene(); });
    PickUp(0);
    bins[TrashType::Organic]->InteractAction(nullptr);
    Seconds(1.1f);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Aim(), nullptr);
    EXPECT_EQ(leftAfter, items[1]) << "the first item still lying about";
    EXPECT_FALSE(guide->NeedHelp);
}

TEST_F(TrashStreet, TheLastPickUpClosesTheGuideWhenNoCarriedKindHasABin) {
    Street({{TrashType::Metal, 1}}, {TrashType::Metal}, {TrashType::Paper});
    // Help is switched on beforehand, so that finding NeedHelp false afterwards shows a change.
    guide->SetHelp();
    PickUp(0);
    EXPECT_EQ(Aim(), nullptr);
    EXPECT_FALSE(guide->NeedHelp);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(manager->FirstTrashInScene(), nullptr);
}

TEST_F(TrashStreet, ASurplusDeliveryAfterTheEndCountsButEndsNothingAgain) {
    // Glass needs nothing: fulfilled from the start, the paper delivery alone completes.
    Street({{TrashType::Paper, 1}, {TrashType::Glass, 0}}, {TrashType::Paper, TrashType::Paper}, {TrashType::Paper});
    PickUp(0);
    bins[TrashType::Paper]->InteractAction(nullptr);
    // Long enough for the bin to close again, so that it accepts the second delivery further down.
    Seconds(4.2f);
    ASSERT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
    FinishNext();
    PickUp(1);
    bins[TrashType::Paper]->InteractAction(nullptr);
    Seconds(4.2f);
    EXPECT_EQ(Record(TrashType::Paper).DeliveredTrashAmount, 2) << "the surplus counts as delivered";
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
    EXPECT_EQ(QuestCards(), std::vector<std::string>{}) << "the quest after the next one is not given";
    EXPECT_FALSE(later->isActive);
}

TEST_F(TrashStreet, AnItemShownAgainIsListedOnceAndABinHiddenMidDeliveryIsClosedWhenShown) {
    Street({{TrashType::Paper, 2}}, {TrashType::Paper, TrashType::Paper}, {TrashType::Paper});
    items[0]->gameObject().SetActive(false);
    EXPECT_EQ(manager->TrashesInScene.size(), 2u) << "hiding does not unregister";
    // Showing an item runs its registration again: it takes the guide's aim back from the item
    // that registered last, but must not be listed twice.
    items[0]->gameObject().SetActive(true);
    EXPECT_EQ(manager->TrashesInScene.size(), 2u);
    EXPECT_EQ(Aim(), &items[0]->transform());
    PickUp(0);
    PickUp(1);
    EXPECT_EQ(Aim(), &bins[TrashType::Paper]->transform());

    TrashBinInteractable& bin = *bins[TrashType::Paper];
    bin.InteractAction(nullptr);
    Seconds(0.5f);
    // Hidden at 0.5 s, before the mark, so nothing has been delivered and both items are still
    // carried; the later delivery of 2 proves it. Showing the bin has to reset its state, because
    // a bin left in Animating refuses interaction.
    bin.gameObject().SetActive(false);
    Frames(2);
    bin.gameObject().SetActive(true);
    EXPECT_EQ(bin.TrashState, TrashState::Closed);
    EXPECT_TRUE(bin.CanInteract());
    bin.InteractAction(nullptr);
    Seconds(1.1f);
    EXPECT_EQ(Record(TrashType::Paper).DeliveredTrashAmount, 2);
}

// Duplicates end differently: the extra manager loses its component but its object stays, so
// `other` can still be queried, while the extra panel takes its object with it and `otherPanel`
// must not be used after the frame.
TEST_F(TrashStreet, ASecondManagerRemovesItsComponentAndASecondPanelItsObject) {
    Street({}, {}, {});
    GameObject& other = world.CreateObject("Other trash");
    other.AddComponent<TrashCollectionManager>();
    GameObject& otherPanel = world.CreateObject("Other counter");
    otherPanel.AddComponent<RecycleUISetter>();
    Frames(1);
    EXPECT_EQ(TrashCollectionManager::Instance.Get(), manager);
    EXPECT_EQ(other.GetComponent<TrashCollectionManager>(), nullptr);
    EXPECT_EQ(RecycleUISetter::Instance.Get(), panel);
    EXPECT_EQ(world.Find("Other counter"), nullptr);
}
