#pragma once
// The bee garden's mission: the hives and the lavenders' requests for a bee, the pollination and daisy counters
// with their labels, the layout rule, the start of the mission and its win.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace filiz {

class BeeHive;
class BeeHiveSaver;
class LocalizationTitleSetter;
class QuestISO;
class TableInteractable;

class BeeHiveController : public engine::Component {
public:
    static constexpr size_t kMaxFlowerTargets = 60;  ///< waiting requests at most
    static constexpr int kPollinationsPerBee = 2;    ///< counted at each dispatch
    static constexpr int kPollinationsToWin = 100;
    static constexpr int kDaisiesNeeded = 3;   ///< more than two daisies stand
    static constexpr float kNextMapDelay = 5;  ///< seconds from the win to the city
    static constexpr const char* kNextScene = "Greenholm";

    static engine::Ref<BeeHiveController> Instance;

    std::vector<engine::Ref<BeeHive>> beeHives;  ///< in registration order
    /// The plots in layout order; every plot of the scene when empty as the controller starts.
    std::vector<engine::Ref<TableInteractable>> tables;
    std::vector<engine::Ref<engine::Transform>> flowerTargets;  ///< waiting lavenders, oldest first
    bool IsMissionContinous = false;
    engine::Event<> OnMissionEndEvent;  ///< the scene's listeners of the win
    engine::Event<> OnMissionEnd;
    engine::Event<> OnMissionStart;
    int TotalFlowersToPollinate = 0;
    int DaisyesCount = 0;
    QuestISO* myQuest = nullptr;
    engine::Ref<LocalizationTitleSetter> BeePolonize;
    engine::Ref<LocalizationTitleSetter> DaisyCount;
    /// Found afresh by each layout check.
    bool weHaveAnyHive = false;
    bool weHaveAnyFlower = false;
    /// The layout store: restored when the mission starts, saved after each building or removal, reset at the win.
    engine::Ref<BeeHiveSaver> saver;

    /// Starts the mission: the plots become usable and the stored layout is restored.
    void InvokeMissionStarted();
    void RegisterHive(BeeHive& hive);
    void UnregisterHive(BeeHive& hive);
    /// Queues a lavender's request and tries to send a free hive's bee to the oldest one.
    void RequestFlower(engine::Ref<engine::Transform> target);
    /// Hands the oldest waiting request to `FreeHive`.
    void CheckFlower(BeeHive& FreeHive);
    void AddDaisy();
    void RemoveDaisy();
    /// The layout rule: a fully built garden without a hive, a flower and three daisies is cleared.
    void CheckBuildedObjects();
    /// A plot has been built on or cleared: the layout is saved.
    void LayoutChanged();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void SendBee();
    void Dispatch(BeeHive& hive);
    void PollinateFlower();
    void UpdateDaisyLabel();
    engine::Routine NextMap();

    bool restoring_ = false;
    bool restored_ = false;
};

}  // namespace filiz
