#pragma once
// The scene's quest giver: an ordered list of quests, handed out by a giving rule. When the scene starts it
// records the scene's level type and, at the end of that first frame, resumes the quest still running from an
// earlier visit or gives the first free one. Missions call GiveQuest when one of their quests ends.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/level_type.h"
#include "game/quests/quest_iso.h"

namespace filiz {

/// One entry of a giver's list.
struct QuestData {
    QuestISO* questISO = nullptr;
    engine::Ref<engine::GameObject> questObject;   ///< activated when the quest is given; may be empty
    engine::Ref<engine::Transform> PathTransform;  ///< the path guide's target while this quest runs; may be empty
    engine::Event<> onQuestGive;                   ///< raised when the quest is given
};

enum class QuestGivingType : int32_t { Sequential = 0, Parallel = 1, PlayerChoice = 2 };

class QuestGiver : public engine::Component {
public:
    /// The giver that woke last.
    static engine::Ref<QuestGiver> Instance;

    QuestGivingType questGivingType = QuestGivingType::Sequential;
    LevelType levelType = LevelType::Water_Missions;
    std::vector<QuestData> questList;

    /// Hands out the next quest by the giving rule, opens its card, activates its object, raises its event and
    /// aims the path guide at its target.
    void GiveQuest();
    [[nodiscard]] bool HasAvailableQuest();
    [[nodiscard]] int GetCompletedQuestCount() const;
    [[nodiscard]] int GetTotalQuestCount() const { return static_cast<int>(questList.size()); }
    [[nodiscard]] QuestGivingType GetQuestGivingType() const { return questGivingType; }
    /// A sequential giver moves to the first entry whose quest is not completed; others ignore it.
    void ForceUpdateSequentialIndex();

    void Awake() override;
    void Start() override;

private:
    [[nodiscard]] QuestData* GetAvailableQuest();
    /// The fresh start's choice: the first free entry, or, when none is free, the first entry of a list made
    /// free again.
    [[nodiscard]] QuestData* GetQuest();
    [[nodiscard]] bool AreAllQuestsCompleted() const;
    [[nodiscard]] std::pair<bool, QuestData*> weHaveAnyActiveQuest();
    void CheckQuestIndex();
    [[nodiscard]] QuestData* GetSequentialQuest();
    [[nodiscard]] QuestData* GetParallelQuest();
    [[nodiscard]] QuestData* GetPlayerChoiceQuest() { return GetParallelQuest(); }
    /// Opens the entry's quest and shows what belongs to it; the path guide only when asked.
    void Hand(QuestData& entry, bool aimPathGuide);
    void AimPathGuide(const QuestData& entry);
    engine::Routine LazyStart();

    int32_t currentQuestIndex = 0;
};

/// Makes the entry's giving event aim the path guide at the entry's target, so that the guide follows every
/// quest, also the first one of a fresh start.
void AimPathGuideWhenGiven(QuestData& entry);

}  // namespace filiz
