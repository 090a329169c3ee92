#pragma once
// A quest: its texts, each from a localized entry, and the two flags that say where it stands. The flags live in
// memory for the whole run, since every scene that names a quest shares the one asset, and are never saved.
//   free: neither flag · running: isActive · done: isCompleted
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/localization.h"
#include "game/quests/information_data.h"

namespace filiz {

class QuestISO final : public IInformationData {
public:
    bool isActive = false;     ///< given and not finished
    bool isCompleted = false;  ///< finished
    std::string title;
    engine::LocalizedString localizedTitle;
    std::string description;
    engine::LocalizedString localizedDescription;
    /// What to do on a touch screen, where the keys mean nothing; used when it has a text and touch controls are on.
    engine::LocalizedString localizedTouchDescription;
    int32_t reward = 0;
    std::string infoTitle;  ///< the fact behind the quest, or why an answer was wrong
    engine::LocalizedString localizedInfoTitle;
    std::string infoDescription;
    engine::LocalizedString localizedInfoDescription;

    QuestISO() = default;
    /// A quest whose texts come from "<prefix>.title", "<prefix>.description" (or on a touch screen
    /// "<prefix>.description_touch", where the table has one), "<prefix>.info_title" and "<prefix>.info_description";
    /// a wrong answer's card has the information entries alone.
    static std::unique_ptr<QuestISO> FromKeys(std::string_view prefix, bool withQuestTexts = true);
    QuestISO(const QuestISO&) = delete;
    QuestISO& operator=(const QuestISO&) = delete;

    [[nodiscard]] const std::string& Title() const override { return title; }
    [[nodiscard]] const std::string& Description() const override { return description; }
    [[nodiscard]] const std::string& InfoTitle() const override { return infoTitle; }
    [[nodiscard]] const std::string& InfoDescription() const override { return infoDescription; }
    [[nodiscard]] int32_t Reward() const override { return reward; }
    /// Fetches the current locale's four texts at once. It keeps no subscription, so a card that is open keeps
    /// the texts it was made with when the locale changes.
    void SubscribeLocolizedChange() override;
    /// Nothing to let go of, since nothing listens.
    void UnsubscribeLocalizedChange() override {}

    void ChangeTitleLangueage(const std::string& text) { title = text; }
    void ChangeDescriptionLanguage(const std::string& text) { description = text; }

private:
    void ChangeInfoTitleLanguage(const std::string& text) { infoTitle = text; }
    void ChangeInfoDescriptionLanguage(const std::string& text) { infoDescription = text; }
};

/// The run's quest assets. Each is made on first use and kept until the program ends, so that a quest finished in
/// one scene is still finished when the player comes back to it.
class QuestAssets {
public:
    /// The quest "quest.<id>"; its four texts are under that prefix in every locale's table.
    static QuestISO& Quest(std::string_view id);
    /// The card of a wrong answer, "answer.<id>", with an information title and text only.
    static QuestISO& WrongAnswer(std::string_view id);
    /// Every asset made so far.
    [[nodiscard]] static std::vector<QuestISO*> All();
    /// Clears both flags of every asset: the main menu's restart.
    static void ClearAllFlags();
    /// Clears both flags of the named quests when every one of them is completed: a level whose chain was finished
    /// in an earlier run starts it again. A level calls it before it builds its props, which show a finished
    /// quest's place as done, so that they are built as at the chain's start; the giver's own fresh start comes
    /// only after the scene has woken.
    static void StartAgainWhenAllDone(const std::vector<std::string_view>& ids);
    /// Whether descriptions speak of touch controls rather than keys; the quest panels follow the input mode.
    static void SetTouchControls(bool touch);
    [[nodiscard]] static bool TouchControls();

    /// The quests and answers that the shipped scenes use; their keys are in every table.
    static const std::vector<std::string_view>& ShippedQuests();
    static const std::vector<std::string_view>& ShippedAnswers();
};

}  // namespace filiz
