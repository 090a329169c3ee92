#pragma once
// The dialogue panel along the bottom of the screen: the speaker's portrait on a round card, the line being
// written, and a prompt to press Space (or tap) once the line is complete.
#include "engine/render/canvas_draw.h"
#include "engine/scene/world.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace filiz {

class NPCTalkController;

struct DialoguePanel {
    engine::GameObject* panel = nullptr;
    engine::Text* line = nullptr;
    engine::UiImage* portrait = nullptr;
    /// Stands in for the portrait while the speaker has no picture; set its text to the speaker's emoji.
    engine::Text* speaker = nullptr;
    engine::GameObject* continuePrompt = nullptr;
    engine::Button* button = nullptr;  ///< the whole card: a tap or click does what Space does
};

/// Builds the panel, hidden, into `canvas`, a screen canvas laid out for 1280×720.
DialoguePanel BuildDialoguePanel(engine::World& world, engine::GameObject& canvas);
/// Points the talk at the panel's parts; a tap on the card then goes on as Space does, and the active character
/// stands still from the start of the talk to its end.
void ConnectDialogue(NPCTalkController& talk, const DialoguePanel& panel);

}  // namespace filiz
