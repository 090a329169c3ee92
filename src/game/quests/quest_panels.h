#pragma once
// The two panels of the quest logic: the quest panel holds one card per running quest, the information panel the
// fact behind a quest or why an answer was wrong. Q and T (or their on-screen buttons) fold each panel away and
// back; the first card opens a closed panel.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "game/quests/information_data.h"

namespace filiz {

class PanelAnimator;

/// A card and the data it shows.
struct QuestHolder {
    IInformationData* QuestInfo = nullptr;
    engine::Ref<engine::GameObject> QuestObject;
};

class QuestCanvasController : public engine::Component {
public:
    engine::Template QuestTemplate;              ///< a card with a QuestCanvasUIHolder
    engine::Ref<engine::Transform> QuestParent;  ///< where the cards go
    std::vector<QuestHolder> Quests;

    void CreateQuest(IInformationData& questInfo);
    /// Removes the first card of that data.
    void RemoveQuest(IInformationData& questInfo);
    /// The on-screen button's toggle, as Q.
    void UpdateQuestAnimatorMobile();
    [[nodiscard]] bool IsOpen() const { return isQuestPanelOpen; }

    void Start() override;
    void Update() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    engine::Ref<PanelAnimator> myAnimator;
    bool isQuestPanelOpen = false;
};

class InfoCanvasController : public engine::Component {
public:
    engine::Template InfoTemplate;
    engine::Ref<engine::Transform> InfoParent;
    std::vector<QuestHolder> Quests;

    void CreateInfo(IInformationData& questInfo);
    /// Removes the first card of that data; warns when there is none.
    void RemoveQuest(IInformationData& questInfo);
    /// Removes the card of the last record's data.
    void RemoveLastQuest();
    /// The on-screen button's toggle, as T.
    void UpdateAnimatorMobile();
    [[nodiscard]] bool IsOpen() const { return isInfoPanelOpen; }

    void Start() override;
    void Update() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    engine::Ref<PanelAnimator> myAnimator;
    bool isInfoPanelOpen = false;
};

}  // namespace filiz
