#pragma once
// The look of the game's interface: cards, labels and the sizes that keep text readable and targets touchable.
#include "engine/ui/canvas_painter.h"

namespace filiz::look {

/// Body text at 720p, in canvas units; never smaller than 20.
inline constexpr float kBodyText = 22;
inline constexpr float kTitleText = 28;
/// The smallest side of anything a finger must hit, in canvas units.
inline constexpr float kTouchTarget = 56;
inline constexpr float kMargin = 20;

/// A rounded paper card with a soft shadow.
[[nodiscard]] engine::CardStyle PaperCard();
/// A card in the action colour, for buttons and key hints.
[[nodiscard]] engine::CardStyle ActionCard();

}  // namespace filiz::look
