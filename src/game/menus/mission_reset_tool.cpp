/*
 * Resets progress by writing straight to the listed quest objects, the stored preferences and the
 * shared play time. The full reset and the restart share the same flag clearing and score reset,
 * but only the full one activates a first quest and touches the play time. Null list entries are
 * skipped throughout.
 */
#include "game/menus/mission_reset_tool.h"

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "game/core/game_manager.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"

namespace filiz {

namespace {

/// The asset's name: the prefix of its texts' keys, such as "quest.home.tap".
std::string AssetName(const QuestISO& quest) {
    constexpr std::string_view suffix = ".info_title";
    std::string key = quest.localizedInfoTitle.key();
    // "quest.home.tap.info_title" has 25 characters and loses the suffix's 11, leaving
    // "quest.home.tap". A key that is nothing but the suffix stays whole, so the name never
    // becomes empty here.
    if (key.size() > suffix.size() && key.ends_with(suffix)) return key.substr(0, key.size() - suffix.size());
    return key.empty() ? quest.title : key;
}

}  // namespace

void MissionResetTool::ResetQuests() {
    ClearQuestFlags();
    // Must follow the clearing, which would switch it off again. If the first entry is null, no
    // later quest takes its place.
    if (!Quests.empty() && Quests.front()) Quests.front()->isActive = true;
}

void MissionResetTool::ResetScore() {
    engine::Prefs::Current().SetInt(GameManager::kScoreKey, 0);
}

void MissionResetTool::ResetAll() {
    ResetQuests();
    ResetScore();
    // Quests and score are already reset by now; only the play time is left alone.
    if (!time) {
        engine::LogError("{}: no play time to reset", DebugName());
        return;
    }
    time->Time = 0;
    engine::LogInfo("All missions and scores have been reset.");
}

void MissionResetTool::StartTestQuests() {
    for (QuestISO* quest : StartQuestTest) {
        if (!quest) continue;
        QuestManager::Instance->AddQuest(*quest);
        engine::LogInfo("Quest {} has been activated for testing.", AssetName(*quest));
    }
}

void MissionResetTool::ForceRest() {
    ClearQuestFlags();
    ResetScore();
}

void MissionResetTool::ClearQuestFlags() {
    for (QuestISO* quest : Quests) {
        if (!quest) continue;
        quest->isActive = false;
        quest->isCompleted = false;
    }
}

}  // namespace filiz
