#pragma once
// The look of the game's interface: cards, labels and the sizes that keep text readable and targets touchable.
#include <string>

#include "engine/ui/canvas_painter.h"
#include "engine/ui/selectable.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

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
/// A button on a paper card: the warm wall colour with a thin ink outline, so that it reads as pressable beside
/// the action-coloured one without competing with it.
[[nodiscard]] engine::CardStyle OptionCard();
/// Tints of a button on a card: a cool shade under the pointer, clearly darker when pressed.
[[nodiscard]] engine::ColorTints ButtonTints();
/// No tint at all, for a surface that takes clicks but must not seem to be a button.
[[nodiscard]] engine::ColorTints FlatTints();

/// Canvas units: the side of a key's cap with one letter on it.
inline constexpr float kKeyCap = 34;

/// A key's cap under `parent` (a layout group): its name in paper on a small card in the action colour, with a
/// soft shadow or none, `width` wide (0: square). Returns the name's label, for a name that follows the language.
engine::Text& KeyCap(engine::GameObject& parent, const std::string& key, bool shadow, float width = 0);

}  // namespace filiz::look
