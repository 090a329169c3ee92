/*
 * Runs a talk as a small state machine over dialogueActive, isTyping and currentDialogueIndex.
 * StartDialogue resets the index and shows a line, a coroutine writes it out, and HandleSpaceInput
 * either completes that line or moves on, until the index passes the last line and EndDialogue
 * closes the panel. The texts are fetched in Start, so a talk has nothing to show before that
 * unless lines were added by hand.
 */
#include "game/quests/npc_talk_controller.h"

#include "engine/core/log.h"
#include "engine/core/utf8_text.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace filiz {

void NPCTalkController::Start() {
    InitializeDialogues();
    if (dialoguePanel) dialoguePanel->SetActive(false);
    if (continuePrompt) continuePrompt->SetActive(false);
}

void NPCTalkController::Update() {
    if (dialogueActive && world().input().GetKeyDown(engine::Key::Space)) HandleSpaceInput();
}

void NPCTalkController::InitializeDialogues() {
    localizedDialogues.clear();
    for (const engine::LocalizedString& line : dialogueLines) localizedDialogues.push_back(line.GetLocalizedString());
}

void NPCTalkController::StartDialogue() {
    if (localizedDialogues.empty()) {
        engine::LogWarning("Hiç diyalog satırı tanımlanmamış!");
        return;
    }
    // Without a portrait the icon keeps the picture it already has.
    if (NPCIcon && npcIcon.width > 0) NPCIcon->SetPicture(npcIcon);
    dialogueActive = true;
    currentDialogueIndex = 0;
    if (dialoguePanel) dialoguePanel->SetActive(true);
    onDialogueStart.Raise();
    DisplayCurrentDialogue();
}

void NPCTalkController::HandleSpaceInput() {
    // A stray call between talks would end the last one a second time and raise its end again.
    if (!dialogueActive) return;
    if (isTyping) {
        CompleteCurrentLine();
    } else {
        ++currentDialogueIndex;
        DisplayCurrentDialogue();
    }
}

void NPCTalkController::StopDialogue() {
    StopWriting();
    EndDialogue();
}

void NPCTalkController::AddDialogueLine(engine::LocalizedString newLine) {
    localizedDialogues.push_back(newLine.GetLocalizedString());
    dialogueLines.push_back(std::move(newLine));
}

void NPCTalkController::ClearDialogues() {
    dialogueLines.clear();
    localizedDialogues.clear();
    currentDialogueIndex = 0;
}

void NPCTalkController::DisplayCurrentDialogue() {
    // The index running past the end is what finishes a talk: with three lines, the Space after
    // the third makes it 3.
    if (currentDialogueIndex >= static_cast<int>(localizedDialogues.size())) {
        EndDialogue();
        return;
    }
    // A routine left running from the previous line would append its characters into the same
    // text.
    StopWriting();
    if (continuePrompt) continuePrompt->SetActive(false);
    typewriter_ = StartRoutine(TypewriterEffect(localizedDialogues[static_cast<size_t>(currentDialogueIndex)]));
}

// The line is taken by value, so the coroutine holds its own copy across the waits, whatever
// happens to localizedDialogues meanwhile.
engine::Routine NPCTalkController::TypewriterEffect(std::string line) {
    isTyping = true;
    dialogueText->text.clear();
    for (size_t at = 0; at < line.size();) {
        // Steps over whole UTF-8 characters: "Aç" is three bytes but takes two steps, with `at`
        // going 0, 1, 3.
        const size_t next = engine::NextCharacterEnd(line, at);
        dialogueText->text.append(line, at, next - at);
        at = next;
        co_await engine::Seconds(typewriterSpeed);
    }
    // Both are reset before listeners hear of the finished line: one that calls HandleSpaceInput
    // then moves on, and StopWriting does not try to stop the routine it is being called from.
    isTyping = false;
    typewriter_ = {};
    LineComplete();
}

void NPCTalkController::CompleteCurrentLine() {
    StopWriting();
    dialogueText->text = localizedDialogues[static_cast<size_t>(currentDialogueIndex)];
    isTyping = false;
    LineComplete();
}

void NPCTalkController::LineComplete() {
    onDialogueLineComplete.Raise();
    if (continuePrompt) continuePrompt->SetActive(true);
}

void NPCTalkController::EndDialogue() {
    // State is cleared before onDialogueEnd is raised, so a listener that starts a new talk does
    // not have it wiped by the lines above.
    dialogueActive = false;
    isTyping = false;
    if (dialoguePanel) dialoguePanel->SetActive(false);
    if (continuePrompt) continuePrompt->SetActive(false);
    if (dialogueText) dialogueText->text.clear();
    onDialogueEnd.Raise();
}

void NPCTalkController::StopWriting() {
    if (typewriter_) StopRoutine(typewriter_);
    typewriter_ = {};
}

void NPCTalkController::ExposeMethods(engine::MethodList& methods) {
    methods.Add("StartDialogue", [this] { StartDialogue(); });
    methods.Add("HandleSpaceInput", [this] { HandleSpaceInput(); });
    methods.Add("StopDialogue", [this] { StopDialogue(); });
}

}  // namespace filiz
