#pragma once
// Clears the quests' state, the stored score and the play time while scenes are built and tried; `ForceRest`
// also serves the main menu's restart.
#include <vector>

#include "engine/scene/component.h"
#include "game/core/play_time.h"

namespace filiz {

class QuestISO;

class MissionResetTool : public engine::Component {
public:
    /// Quests whose flags are cleared, the game's first quest first; entries may be null.
    std::vector<QuestISO*> Quests;
    /// Quests handed to the scene's quest manager by `StartTestQuests`; entries may be null.
    std::vector<QuestISO*> StartQuestTest;
    /// The play time that `ResetAll` sets to 0.
    TimeHolderISO* time = &TimeHolderISO::Shared();

    /// Clears every listed quest, then marks the first one active.
    void ResetQuests();
    /// Stores a score of 0 for the next score keeper; a running one keeps its own.
    void ResetScore();
    /// Quests, score and play time.
    void ResetAll();
    void StartTestQuests();
    /// Clears every listed quest and the stored score; no quest is made active and the play time stays.
    void ForceRest();

private:
    void ClearQuestFlags();
};

}  // namespace filiz
