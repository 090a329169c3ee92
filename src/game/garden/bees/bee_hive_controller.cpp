/*
 * Matches waiting flower requests with free hives, counts the mission's progress and ends the
 * mission when both goals are met. A request comes in through RequestFlower and a freed bee
 * through CheckFlower; both lead to Dispatch, which sends the bee and counts its pollination at
 * once. Plots report daisies through AddDaisy and RemoveDaisy, which also run the layout rule, and
 * then call LayoutChanged to save. Instance is set in Awake and cleared in OnDestroy, so callers
 * test it before use.
 */
#include "game/garden/bees/bee_hive_controller.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/core/localization_title_setter.h"
#include "game/core/scene_load_manager.h"
#include "game/garden/bees/bee_hive.h"
#include "game/garden/bees/bee_hive_saver.h"
#include "game/garden/bees/table_interactable.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_manager.h"

namespace filiz {

namespace {
constexpr engine::Color kReachedColor{0, 1, 0, 1};
constexpr engine::Color kPlainColor{1, 1, 1, 1};
}  // namespace

engine::Ref<BeeHiveController> BeeHiveController::Instance;

void BeeHiveController::Awake() {
    Instance = this;
}

void BeeHiveController::Start() {
    // A list filled in beforehand is kept as it is. The saver falls back on this list, so its
    // order decides which stored id goes to which plot.
    if (!tables.empty()) return;
    for (TableInteractable* plot : world().FindObjectsOfType<TableInteractable>()) tables.emplace_back(plot);
}

void BeeHiveController::OnDestroy() {
    // Cleared only while it still names this controller, so that one which has since taken over
    // stays reachable.
    if (Instance.Get() == this) Instance = nullptr;
}

void BeeHiveController::InvokeMissionStarted() {
    IsMissionContinous = true;
    OnMissionStart.Raise();
    // Once a visit: a second start must not build the stored choices over the ones already standing.
    if (restored_) return;
    restored_ = true;
    if (BeeHiveSaver* store = saver.Get()) {
        // Each restored plot calls LayoutChanged. The flag holds those saves back, since the first
        // of them would store a layout whose later plots are still empty; one save follows when
        // all are in place.
        restoring_ = true;
        store->SetBeeHiveData();
        restoring_ = false;
        store->SaveBeeHiveData();
    }
}

void BeeHiveController::RegisterHive(BeeHive& hive) {
    const engine::Ref<BeeHive> ref(hive);
    if (std::find(beeHives.begin(), beeHives.end(), ref) == beeHives.end()) beeHives.push_back(ref);
}

void BeeHiveController::UnregisterHive(BeeHive& hive) {
    const engine::Ref<BeeHive> ref(hive);
    std::erase(beeHives, ref);
}

void BeeHiveController::RequestFlower(engine::Ref<engine::Transform> target) {
    // With 60 requests waiting a new one is dropped, and the lavender has to ask again at its next
    // interval.
    if (flowerTargets.size() >= kMaxFlowerTargets) return;
    flowerTargets.push_back(target);
    SendBee();
}

void BeeHiveController::SendBee() {
    for (const engine::Ref<BeeHive>& ref : beeHives) {
        BeeHive* hive = ref.Get();
        if (!hive || !hive->myBeeIsFree()) continue;
        Dispatch(*hive);
        return;
    }
}

void BeeHiveController::CheckFlower(BeeHive& FreeHive) {
    if (!flowerTargets.empty()) Dispatch(FreeHive);
}

// Needs a waiting request: SendBee runs just after one is queued, and CheckFlower tests for one.
// The request is copied out before the erase, which would invalidate a reference to it.
void BeeHiveController::Dispatch(BeeHive& hive) {
    const engine::Ref<engine::Transform> oldest = flowerTargets.front();
    flowerTargets.erase(flowerTargets.begin());
    hive.SendBeeTo(oldest);
    PollinateFlower();
}

void BeeHiveController::PollinateFlower() {
    // Each dispatch counts 2, so the fiftieth brings the total from 98 to 100 and turns the label
    // green. If fewer than three daisies stand then, the win waits for a later dispatch that finds
    // enough of them.
    TotalFlowersToPollinate += kPollinationsPerBee;
    if (LocalizationTitleSetter* label = BeePolonize.Get())
        label->UpdatePointerText(std::to_string(TotalFlowersToPollinate));
    if (TotalFlowersToPollinate < kPollinationsToWin) return;
    if (LocalizationTitleSetter* label = BeePolonize.Get()) label->SetColor(kReachedColor);
    if (DaisyesCount < kDaisiesNeeded || !IsMissionContinous) return;

    // Cleared before the events are raised, so that further dispatches cannot win the same mission
    // again.
    IsMissionContinous = false;
    OnMissionEnd.Raise();
    OnMissionEndEvent.Raise();
    if (QuestManager* quests = QuestManager::Instance.Get(); quests && myQuest) {
        quests->AddInfo(*myQuest);
        quests->RemoveQuest(*myQuest);
    }
    if (QuestGiver* giver = QuestGiver::Instance.Get()) giver->GiveQuest();
    // The garden is done: the next visit starts from empty plots.
    if (BeeHiveSaver* store = saver.Get()) store->ResetData();
    StartRoutine(NextMap());
}

engine::Routine BeeHiveController::NextMap() {
    co_await engine::Seconds(kNextMapDelay);
    if (SceneLoadManager* loader = SceneLoadManager::Instance.Get()) loader->LoadScene(kNextScene);
}

void BeeHiveController::AddDaisy() {
    ++DaisyesCount;
    UpdateDaisyLabel();
    if (DaisyesCount >= kDaisiesNeeded)
        if (LocalizationTitleSetter* label = DaisyCount.Get()) label->SetColor(kReachedColor);
    CheckBuildedObjects();
}

void BeeHiveController::RemoveDaisy() {
    --DaisyesCount;
    UpdateDaisyLabel();
    if (DaisyesCount < kDaisiesNeeded)
        if (LocalizationTitleSetter* label = DaisyCount.Get()) label->SetColor(kPlainColor);
    CheckBuildedObjects();
}

void BeeHiveController::UpdateDaisyLabel() {
    if (LocalizationTitleSetter* label = DaisyCount.Get()) label->UpdatePointerText(std::to_string(DaisyesCount));
}

void BeeHiveController::CheckBuildedObjects() {
    // Found afresh each time, so a hive cleared away earlier cannot vouch for a garden without one.
    weHaveAnyHive = false;
    weHaveAnyFlower = false;
    for (const engine::Ref<TableInteractable>& ref : tables) {
        const TableInteractable* plot = ref.Get();
        if (!plot) continue;
        // One empty plot ends the check: the garden is judged only when it is full, so the player
        // can build in whatever order they like.
        if (plot->SelectedID == kPlotEmpty) return;
        if (plot->SelectedID == kPlotHive) weHaveAnyHive = true;
        if (plot->SelectedID == kPlotFlower) weHaveAnyFlower = true;
    }
    if (weHaveAnyHive && weHaveAnyFlower && DaisyesCount >= kDaisiesNeeded) return;
    // Clearing a daisy plot calls RemoveDaisy, which enters this method again. That inner check
    // meets the plot just emptied and returns, so the clearing does not start over inside itself.
    for (const engine::Ref<TableInteractable>& ref : tables)
        if (TableInteractable* plot = ref.Get()) plot->DestroyBuildedObject();
    DaisyesCount = 0;
}

void BeeHiveController::LayoutChanged() {
    if (restoring_) return;
    if (BeeHiveSaver* store = saver.Get()) store->SaveBeeHiveData();
}

void BeeHiveController::ExposeMethods(engine::MethodList& methods) {
    methods.Add("InvokeMissionStarted", [this] { InvokeMissionStarted(); });
}

}  // namespace filiz
