#pragma once
// The small builders every panel of the interface is made of: an empty element, a card behind it, a label, a label
// that follows the selected language, and the round cross that closes a card.
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "scenes/common/localized_label.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Text;
class UiImage;
struct CardStyle;
}  // namespace engine

namespace filiz {

/// Makes `object` a canvas over the whole screen, drawn over those of a lower `sortOrder`, that scales with the
/// window's height.
engine::Canvas& ScreenCanvas(engine::GameObject& object, int sortOrder);

/// An empty interface element under `parent`, with a rectangle.
engine::GameObject& Element(engine::GameObject& parent, const char* name);

/// Draws `element` as a card of `style`, its corners rounded by `radius` canvas units where one is given.
engine::UiImage& CardImage(engine::GameObject& element, const engine::CardStyle& style,
                           std::optional<float> radius = std::nullopt);

/// A label centred on its height, that lets the pointer through to what is under it.
engine::Text& Label(engine::GameObject& parent, const char* name, float size, engine::Color colour, bool bold = false);
/// The same for a block of text that reads from the top.
engine::Text& TextBlock(engine::GameObject& parent, const char* name, float size, engine::Color colour,
                        bool bold = false);

/// Makes `label` show `key`'s text after `prefix` in the selected language, for as long as the label lives.
void Localize(engine::Text& label, std::string key, std::string prefix = {});

/// The round cross in the top right corner of a card's `header`, `side` canvas units across.
engine::Button& CloseCross(engine::GameObject& header, const char* name, float side);

}  // namespace filiz
