#pragma once
// A build plot of the bee garden. Once the mission runs, the interact key on an empty plot opens the selection
// panel and on a built plot removes the building. The plot's light fades in while the player stands at it, green
// when empty and red when built, and the plot's own material shows the same colour.
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/locale/localization.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "game/player/interactable.h"

namespace filiz {

/// Plot ids: what stands on a plot.
inline constexpr int kPlotEmpty = -1;
inline constexpr int kPlotHive = 0;
inline constexpr int kPlotFlower = 1;
inline constexpr int kPlotDaisy = 2;

/// One buildable choice of a plot.
struct OpenAbleObject {
    int id = kPlotEmpty;
    engine::Template buildTemplate;
    engine::Ref<engine::Transform> SpawnPos;  ///< the building becomes its child
};

class TableInteractable : public engine::Component, public IInteractable {
public:
    bool IsBuilded = false;
    bool IsMissionStarted = false;  ///< set once by the mission's start
    std::vector<OpenAbleObject> openAbleObjects;
    std::string interactionText = "Sit Down";  ///< replaced on enable by `LocalizedString` when that is set
    engine::LocalizedString LocalizedString;
    engine::LocalizedString DestroyString;
    engine::Ref<engine::Light> MyInteractionLight;  ///< its object is active while the plot is highlighted
    engine::MaterialPtr highlightMaterial;          ///< the plot's own; its emission shows the plot's state
    float lightFadeDuration = 0.1f;                 ///< seconds
    engine::RoutineHandle lightAnimRoutine{};
    std::string destroyText;  ///< resolved on enable
    int SelectedID = kPlotEmpty;
    engine::Ref<engine::GameObject> Builded;

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override;
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return interactionText; }

    /// Builds every choice with this id; a daisy adds to the garden's count.
    void SetSelectedObject(int id);
    /// Removes the building; a daisy leaves the garden's count.
    void DestroyBuildedObject();

    void OnEnable() override;
    void Start() override;

private:
    engine::Routine LightFadeIn();
    void MissionStart() { IsMissionStarted = true; }
    void SetEmission(engine::Color c);
};

}  // namespace filiz
