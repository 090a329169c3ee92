#pragma once
// The scene's running quests and the one information card that the quest logic shows at a time. A quest that has
// run for InfoGiveTime seconds without its fact being shown gets its information card by itself.
#include <vector>

#include "engine/scene/component.h"
#include "game/quests/quest_iso.h"

namespace filiz {

class QuestCanvasController;
class InfoCanvasController;
class QuestGiver;

class QuestManager : public engine::Component {
public:
    static engine::Ref<QuestManager> Instance;

    std::vector<QuestISO*> quests;  ///< running, in the order they were added
    std::vector<QuestISO*> infos;   ///< the quest whose information card is shown; at most one
    engine::Ref<QuestCanvasController> questCanvasController;  ///< found at wake when empty
    engine::Ref<InfoCanvasController> infoCanvasController;    ///< found at wake when empty
    float InfoGiveTime = 120;  ///< seconds of game time before a running quest's fact shows by itself

    /// Marks the quest running and opens its card; a quest already held or completed is ignored.
    void AddQuest(QuestISO& quest);
    /// Marks a held quest completed and removes its card; one that is not held is left alone.
    void RemoveQuest(QuestISO& quest);
    /// Shows the information card of `info` in place of the one shown.
    void AddInfo(QuestISO& info);
    void RemoveInfo(QuestISO& info);
    [[nodiscard]] bool isQuestActive(const QuestISO& quest) const;
    [[nodiscard]] bool isAnyQuestActive() const;
    /// The timer: after InfoGiveTime, the current quest's fact if it still runs and has not been shown.
    engine::Routine QuestionInfoGive();

    void Awake() override;

private:
    QuestISO* currentQuest = nullptr;
    bool currentQuestInfoGiven = false;
    engine::RoutineHandle QuestInfoGiver;
};

/// What a mission does when one of its quests ends: the quest is removed, its fact is shown and the next quest is
/// given, by `giver` or else by the scene's giver.
void CompleteQuest(QuestISO& quest, QuestGiver* giver = nullptr);

}  // namespace filiz
