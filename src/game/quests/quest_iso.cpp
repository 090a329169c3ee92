/*
 * Builds quests from key prefixes, fetches their texts and keeps the store of quest objects that
 * all scenes share. Quest and WrongAnswer turn an id into a key for Asset, which makes the object
 * at the first request and returns the same one afterwards. A new quest has only its localized
 * entries; the panels call SubscribeLocolizedChange when they make a card, and that fills the
 * plain strings. The functions that clear flags work on the same shared objects, so every holder
 * of a quest sees the change.
 */
#include "game/quests/quest_iso.h"

#include <fmt/format.h>

#include <map>

namespace filiz {

std::unique_ptr<QuestISO> QuestISO::FromKeys(std::string_view prefix, bool withQuestTexts) {
    auto quest = std::make_unique<QuestISO>();
    // The prefix "quest.home.tap" gives the key "quest.home.tap.title". When this block is skipped
    // the entries stay empty, and SubscribeLocolizedChange leaves title and description as they
    // are.
    if (withQuestTexts) {
        quest->localizedTitle = engine::LocalizedString(fmt::format("{}.title", prefix));
        quest->localizedDescription = engine::LocalizedString(fmt::format("{}.description", prefix));
        quest->localizedTouchDescription = engine::LocalizedString(fmt::format("{}.description_touch", prefix));
    }
    quest->localizedInfoTitle = engine::LocalizedString(fmt::format("{}.info_title", prefix));
    quest->localizedInfoDescription = engine::LocalizedString(fmt::format("{}.info_description", prefix));
    return quest;
}

namespace {

bool touchControls = false;

/// Whether the selected language has a text for the entry; a touch text is optional.
bool HasText(const engine::LocalizedString& entry) {
    if (entry.IsEmpty()) return false;
    const engine::Localization& tables = engine::Localization::Current();
    return tables.Find(tables.SelectedLocale().code, entry.key()).has_value();
}

}  // namespace

// An entry left empty keeps the text that was set directly.
void QuestISO::SubscribeLocolizedChange() {
    if (!localizedTitle.IsEmpty()) ChangeTitleLangueage(localizedTitle.GetLocalizedString());
    // The touch text wins only if the selected language has one; otherwise the description for
    // keys is used, so a missing translation does not leave the card without instructions.
    if (touchControls && HasText(localizedTouchDescription))
        ChangeDescriptionLanguage(localizedTouchDescription.GetLocalizedString());
    else if (!localizedDescription.IsEmpty())
        ChangeDescriptionLanguage(localizedDescription.GetLocalizedString());
    if (!localizedInfoTitle.IsEmpty()) ChangeInfoTitleLanguage(localizedInfoTitle.GetLocalizedString());
    if (!localizedInfoDescription.IsEmpty())
        ChangeInfoDescriptionLanguage(localizedInfoDescription.GetLocalizedString());
}

namespace {

// Nothing erases from this map, so a reference to a quest stays valid for the rest of the run.
std::map<std::string, std::unique_ptr<QuestISO>, std::less<>>& Assets() {
    static std::map<std::string, std::unique_ptr<QuestISO>, std::less<>> assets;
    return assets;
}

QuestISO& Asset(std::string key, bool withQuestTexts) {
    auto& assets = Assets();
    // The flag for quest texts counts only at the first request for a key. The prefixes keep the
    // two kinds apart: "home.bath" is both a quest and an answer, stored as "quest.home.bath" and
    // "answer.home.bath".
    if (auto it = assets.find(key); it != assets.end()) return *it->second;
    auto made = QuestISO::FromKeys(key, withQuestTexts);
    // Taken before the pointer moves into the map; only the ownership moves, so the reference
    // still names the same object.
    QuestISO& quest = *made;
    assets.emplace(std::move(key), std::move(made));
    return quest;
}

}  // namespace

QuestISO& QuestAssets::Quest(std::string_view id) {
    return Asset(fmt::format("quest.{}", id), true);
}

QuestISO& QuestAssets::WrongAnswer(std::string_view id) {
    return Asset(fmt::format("answer.{}", id), false);
}

std::vector<QuestISO*> QuestAssets::All() {
    std::vector<QuestISO*> all;
    // The map is sorted, so the result is in order of key, not of creation.
    for (auto& [key, quest] : Assets()) all.push_back(quest.get());
    return all;
}

void QuestAssets::ClearAllFlags() {
    // Quests not made yet need no clearing, since they start with both flags false.
    for (QuestISO* quest : All()) {
        quest->isActive = false;
        quest->isCompleted = false;
    }
}

void QuestAssets::StartAgainWhenAllDone(const std::vector<std::string_view>& ids) {
    // One uncompleted quest is enough to leave all the flags alone, so a chain left halfway
    // resumes where it was. An id not used before is made here and counts as uncompleted.
    for (std::string_view id : ids)
        if (!Quest(id).isCompleted) return;
    for (std::string_view id : ids) {
        Quest(id).isActive = false;
        Quest(id).isCompleted = false;
    }
}

void QuestAssets::SetTouchControls(bool touch) {
    // Only later calls of SubscribeLocolizedChange see the new value; descriptions already fetched
    // stay as they are.
    touchControls = touch;
}

bool QuestAssets::TouchControls() {
    return touchControls;
}

// An id may stand here more than once: "home.tap", "home.fruit" and "home.bath" appear twice, and
// each pair leads to one shared quest, so finishing it counts for both places.
const std::vector<std::string_view>& QuestAssets::ShippedQuests() {
    // Each level's missions in their order, and the walk through the home's rooms.
    static const std::vector<std::string_view> ids = {
        "home.tap",     "home.dishwasher", "home.fruit",    "home.toilet",     "home.laundry", "home.bath",
        "home.fruit",   "home.tap",        "home.bath",     "energy.lamps",    "energy.cafe",  "energy.computers",
        "energy.green", "garden.animals",  "garden.fires",  "garden.planting", "garden.bees",  "city.trash",
        "city.board",   "city.compost",    "city.zerowaste"};
    return ids;
}

const std::vector<std::string_view>& QuestAssets::ShippedAnswers() {
    static const std::vector<std::string_view> ids = {
        "home.bath",
        // The energy town's.
        "energy.green",
        // The zero-waste house's wrong options, each with the reason it makes waste.
        "city.zerowaste.cling_film", "city.zerowaste.food_bin", "city.zerowaste.soap_bottle",
        "city.zerowaste.wet_wipes", "city.zerowaste.plastic_cup", "city.zerowaste.paper_cup", "city.zerowaste.new_toy",
        "city.zerowaste.toy_bin"};
    return ids;
}

}  // namespace filiz
