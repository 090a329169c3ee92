/*
 * Builds the label from localized words and a level. `Register` remembers the lamp and level it
 * was given, and `PrintCurrentPowerLevel` writes only while that lamp reference is set.
 */
#include "game/energy/lamps/canvas_information_printer.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/energy/lamps/light_prob_interactable.h"

namespace filiz {

engine::Ref<CanvasInformationPrinter> CanvasInformationPrinter::Instance;

void CanvasInformationPrinter::Awake() {
    Instance = this;
}

void CanvasInformationPrinter::ExposeMethods(engine::MethodList& methods) {
    methods.Add("SetPowerLevelAsNone", [this] { SetPowerLevelAsNone(); });
}

void CanvasInformationPrinter::SetPowerLevelAsNone() {
    textArea->text = LocalizedPowerLevelNone.GetLocalizedString();
}

void CanvasInformationPrinter::Register(LightProbInteractable* lamp, float PowerLevel) {
    // The levels are compared exactly, so a move from 40.2 to 40.7 gets past this and is stored,
    // although the label reads 40 both times.
    if (lightProbInteractable.Get() == lamp && LastSavedPowerLevel == PowerLevel) return;
    lightProbInteractable = lamp;
    LastSavedPowerLevel = PowerLevel;
    InfoHolder->SetActive(true);
    ShowLevel(PowerLevel);
}

void CanvasInformationPrinter::PrintCurrentPowerLevel(float PowerLevel) {
    if (!lightProbInteractable) return;
    ShowLevel(PowerLevel);
}

void CanvasInformationPrinter::ShowLevel(float level) {
    // The cast drops the fraction instead of rounding: 99.9 shows as 99.
    textArea->text = fmt::format("{} {}", LocalizedPowerLevelText.GetLocalizedString(), static_cast<int>(level));
}

}  // namespace filiz
