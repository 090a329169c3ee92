#pragma once
// The dialogue panel along the bottom of the screen: the speaker's portrait on a round card, the line being
// written, and a prompt to press Space (or tap) once the line is complete.
#include "engine/render/canvas_draw.h"
#include "engine/scene/world.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace filiz {

class NPCTalkController;

struct DialoguePanel {
    engine::GameObject* panel = nullptr;
    engine::Text* line = nullptr;
    engine::UiImage* portrait = nullptr;
    engine::GameObject* continuePrompt = nullptr;
};

/// Builds the panel, hidden, into `canvas`, a screen canvas laid out for 1280×720.
DialoguePanel BuildDialoguePanel(engine::World& world, engine::GameObject& canvas);
/// Points the talk at the panel's parts.
void ConnectDialogue(NPCTalkController& talk, const DialoguePanel& panel);

}  // namespace filiz
