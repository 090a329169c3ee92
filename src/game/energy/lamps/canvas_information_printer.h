#pragma once
// The label of the glasses' view: it tells the power of the lamp looked at, or that nothing is looked at.
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/energy/lamps/lamp_texts.h"

namespace engine {
class Text;
}

namespace filiz {

class LightProbInteractable;

class CanvasInformationPrinter : public engine::Component {
public:
    /// The last printer that woke.
    static engine::Ref<CanvasInformationPrinter> Instance;

    engine::Ref<LightProbInteractable> lightProbInteractable;  ///< the lamp last registered
    float LastSavedPowerLevel = 0;
    engine::Ref<engine::Text> textArea;
    engine::Ref<engine::GameObject> InfoHolder;  ///< shown by `Register`
    engine::LocalizedString LocalizedPowerLevelText{lamp_texts::kPowerLevel};
    engine::LocalizedString LocalizedPowerLevelNone{lamp_texts::kPowerNone};

    /// The label says that nothing is looked at.
    void SetPowerLevelAsNone();
    /// Shows a lamp's power, whole units; the same lamp at the same level changes nothing.
    void Register(LightProbInteractable* lamp, float PowerLevel);
    /// Shows another level for the lamp registered; nothing before a lamp was.
    void PrintCurrentPowerLevel(float PowerLevel);

    void Awake() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void ShowLevel(float level);
};

}  // namespace filiz
