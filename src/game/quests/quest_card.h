#pragma once
// A card of the quest or information panel: a heading and a text, and on quest cards the key hints that belong
// to the quest.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace filiz {

class PanelAnimator;

class QuestCanvasUIHolder : public engine::Component {
public:
    engine::Ref<engine::Text> QuestHeader;
    engine::Ref<engine::Text> QuestDescription;
    engine::Ref<engine::GameObject> Tips;  ///< shown on quest cards; may be empty
    engine::Ref<PanelAnimator> Animator;   ///< the card's own motion; may be empty

    void IntializeQuest(const std::string& header, const std::string& description);
    void IntializeInfo(const std::string& header, const std::string& description);
    /// Plays the card's removal, which ends in DestroyQuestObject; without a motion the card goes at once.
    void DestroyQuest();
    void DestroyQuestObject();

protected:
    void ExposeMethods(engine::MethodList& methods) override;
};

}  // namespace filiz
