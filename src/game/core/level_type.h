#pragma once
// Which of the mission worlds the player chose. The choice lives in one shared record for the whole run, so a
// value written in the main menu is still there in the level scene.
#include "engine/scene/component.h"

namespace filiz {

enum class LevelType {
    Water_Missions = 0,
    Energy_Revolution = 1,
    Colors_Of_Life = 2,
    Waste_Rangers = 3,
    Climate_Heroes = 4
};

/// The shared record. Held in memory for the run and never saved.
struct LevelCommunication {
    LevelType ActiveLevelType = LevelType::Water_Missions;

    [[nodiscard]] bool IsThisLevelActiveType(LevelType type) const { return ActiveLevelType == type; }
    /// The one record of the run, which every scene's holder points to.
    static LevelCommunication& Shared();
};

/// How a scene reaches the shared record.
class LevelCommunitionHolder : public engine::Component {
public:
    static engine::Ref<LevelCommunitionHolder> Instance;
    LevelCommunication* LevelDataHolder = &LevelCommunication::Shared();

    void SetLevelType(LevelType type) { LevelDataHolder->ActiveLevelType = type; }
    void SetLevelType(int type) { LevelDataHolder->ActiveLevelType = static_cast<LevelType>(type); }

    void Awake() override;
};

}  // namespace filiz
