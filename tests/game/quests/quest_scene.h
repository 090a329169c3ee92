/*
 * Builds a small level in code and hands the quest tests pointers to its parts. A test makes its
 * quests with Quest() and then calls Load(), whose scene builder creates the objects, stores the
 * component pointers and runs the test's setup on the giver. The fixture owns the quests, while
 * the components belong to the world, so the pointers are null before Load() and the card readers
 * may only be used after it. QuestCards() and InfoCards() then turn the panels' lists into plain
 * titles that a test can compare.
 */
#pragma once
// A level with what the quest logic needs and nothing else: the level-type holder, the quest manager with both
// panels (plain cards of two labels), and a quest giver whose list a test fills before the scene wakes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/level_type.h"
#include "game/quests/panel_animator.h"
#include "game/quests/quest_card.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_panels.h"

namespace quest_test {

using namespace engine;
using namespace filiz;

// The builder keeps `withMotion` by value because it runs when a card is made from the template,
// after this function has returned.
inline Template CardTemplate(const char* name, bool withMotion) {
    return Template(name, [withMotion](GameObject& card) {
        auto& holder = card.AddComponent<QuestCanvasUIHolder>();
        World& w = card.world();
        holder.QuestHeader = w.CreateObject("Header", &card.transform()).AddComponent<Text>();
        holder.QuestDescription = w.CreateObject("Description", &card.transform()).AddComponent<Text>();
        GameObject& tips = w.CreateObject("Tips", &card.transform());
        tips.SetActive(false);
        holder.Tips = tips;
        if (withMotion) {
            auto& motion = card.AddComponent<PanelAnimator>();
            // Set on the cards only; the panels' own animators in Load() keep the default.
            motion.startClosed = false;
            holder.Animator = motion;
        }
    });
}

struct QuestScene : ::testing::Test {
    World world;
    LogCapture log;
    // Held through pointers so that a quest keeps its address when the vector grows; references
    // from Quest() stay valid after later calls.
    std::vector<std::unique_ptr<QuestISO>> assets;
    QuestManager* manager = nullptr;
    QuestCanvasController* questPanel = nullptr;
    InfoCanvasController* infoPanel = nullptr;
    QuestGiver* giver = nullptr;
    // Read while Load() builds, so a test must change it first. When false, neither the panels nor
    // their cards get an animator.
    bool panelMotion = true;

    /// A quest with literal texts named after it.
    QuestISO& Quest(const std::string& name, bool active = false, bool completed = false) {
        auto q = std::make_unique<QuestISO>();
        // Quest("Bin") reads "Bin", "Bin to do", "Bin fact" and "Bin because", so a test can tell
        // from one string which text of which quest is shown.
        q->title = name;
        q->description = name + " to do";
        q->infoTitle = name + " fact";
        q->infoDescription = name + " because";
        q->isActive = active;
        q->isCompleted = completed;
        assets.push_back(std::move(q));
        return *assets.back();
    }

    /// Builds the level, with `setup` run on the giver before anything wakes, and steps its first frame.
    void Load(const std::function<void(QuestGiver&)>& setup = {}) {
        world.catalog().Add({"Level", nullptr, [this, setup](World& w, const std::shared_ptr<void>&) {
                                 w.CreateObject("Level type").AddComponent<LevelCommunitionHolder>();
                                 GameObject& questObject = w.CreateObject("Quest panel");
                                 questPanel = &questObject.AddComponent<QuestCanvasController>();
                                 questPanel->QuestTemplate = CardTemplate("Quest card", panelMotion);
                                 questPanel->QuestParent = questObject.transform();
                                 GameObject& infoObject = w.CreateObject("Info panel");
                                 infoPanel = &infoObject.AddComponent<InfoCanvasController>();
                                 infoPanel->InfoTemplate = CardTemplate("Info card", panelMotion);
                                 infoPanel->InfoParent = infoObject.transform();
                                 if (panelMotion) {
                                     questObject.AddComponent<PanelAnimator>();
                                     infoObject.AddComponent<PanelAnimator>();
                                 }
                                 manager = &w.CreateObject("Quests").AddComponent<QuestManager>();
                                 giver = &w.CreateObject("Giver").AddComponent<QuestGiver>();
                                 // Calling an empty std::function would throw, and Load() without
                                 // an argument passes one.
                                 if (setup) setup(*giver);
                             }});
        // A failed ASSERT leaves Load() only, not the calling test.
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        world.Step(0.02f);
    }

    static QuestData Entry(QuestISO& quest) {
        QuestData d;
        d.questISO = &quest;
        return d;
    }

    void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest step, so 0.3 s makes 3 steps even if the division lands
        // just under 3. Less than 0.05 s makes none.
        for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) world.Step(0.1f);
    }

    /// The titles of the quest cards, and the information titles of the information cards, in the panels' order.
    std::vector<std::string> QuestCards() const {
        // Reads the quest behind each card, not the card's label, so each holder must have its
        // QuestInfo.
        std::vector<std::string> out;
        for (const QuestHolder& h : questPanel->Quests) out.push_back(h.QuestInfo->Title());
        return out;
    }
    std::vector<std::string> InfoCards() const {
        std::vector<std::string> out;
        for (const QuestHolder& h : infoPanel->Quests) out.push_back(h.QuestInfo->InfoTitle());
        return out;
    }
};

}  // namespace quest_test
