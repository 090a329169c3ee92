#pragma once
// A character's talk: a panel with the character's picture, and the lines written out one character at a time.
// Space finishes the line being written or, once it is complete, goes on to the next; after the last line the
// panel closes.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/locale/localization.h"
#include "engine/render/canvas_draw.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace filiz {

class NPCTalkController : public engine::Component {
public:
    std::vector<engine::LocalizedString> dialogueLines;
    float typewriterSpeed = 0.05f;  ///< seconds per character
    engine::Ref<engine::Text> dialogueText;
    engine::Image npcIcon;  ///< the character's portrait
    engine::Ref<engine::GameObject> dialoguePanel;
    engine::Ref<engine::GameObject> continuePrompt;  ///< shown when a line is complete
    engine::Ref<engine::UiImage> NPCIcon;            ///< shows npcIcon
    engine::Event<> onDialogueStart;
    engine::Event<> onDialogueEnd;
    engine::Event<> onDialogueLineComplete;

    /// Starts from the first line; starting again while it runs starts over.
    void StartDialogue();
    /// What Space does: completes the line being written, or moves to the next line.
    void HandleSpaceInput();
    void StopDialogue();
    void AddDialogueLine(engine::LocalizedString newLine);
    void ClearDialogues();
    [[nodiscard]] bool IsDialogueActive() const { return dialogueActive; }
    [[nodiscard]] bool IsCurrentlyTyping() const { return isTyping; }

    void Start() override;
    void Update() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void InitializeDialogues();
    void DisplayCurrentDialogue();
    void CompleteCurrentLine();
    void EndDialogue();
    void StopWriting();
    void LineComplete();
    /// Writes the line one whole character a step, never half of one.
    engine::Routine TypewriterEffect(std::string line);

    std::vector<std::string> localizedDialogues;  ///< the lines in the locale of the moment they were fetched
    int currentDialogueIndex = 0;
    bool isTyping = false;
    bool dialogueActive = false;
    engine::RoutineHandle typewriter_;
};

}  // namespace filiz
