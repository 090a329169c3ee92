/*
 * Fills a card's heading and text, and takes the card away either at once or through its "Destroy"
 * motion, which ends in the method exposed here by name.
 */
#include "game/quests/quest_card.h"

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/quests/panel_animator.h"

namespace filiz {

void QuestCanvasUIHolder::IntializeQuest(const std::string& header, const std::string& description) {
    QuestHeader->text = header;
    QuestDescription->text = description;
    // Quest cards alone switch the hints on; IntializeInfo leaves them as the template has them.
    if (Tips) Tips->SetActive(true);
}

void QuestCanvasUIHolder::IntializeInfo(const std::string& header, const std::string& description) {
    QuestHeader->text = header;
    QuestDescription->text = description;
}

void QuestCanvasUIHolder::DestroyQuest() {
    if (Animator)
        Animator->SetTrigger("Destroy");
    else
        DestroyQuestObject();
}

void QuestCanvasUIHolder::DestroyQuestObject() {
    world().Destroy(gameObject());
}

void QuestCanvasUIHolder::ExposeMethods(engine::MethodList& methods) {
    methods.Add("DestroyQuestObject", [this] { DestroyQuestObject(); });
}

}  // namespace filiz
