/*
 * Plays dialogues through NPCTalkController and NPC_Interactable and checks the typed text, the
 * panels, the events and the animation. The fixture first installs English tables, then Load
 * builds a scene around the lines a test asks for and stores pointers to its parts, so Load has to
 * run before those pointers are used. Tests start a talk, move time on with world.Step or Space,
 * and compare the label with the counters that the dialogue events raise. Time matters throughout:
 * the writing waits 0.05 s for each character.
 */
#include "game/quests/npc_talk_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/utf8_text.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/ui_controller.h"
#include "game/quests/npc_interactable.h"

using namespace engine;
using namespace filiz;

namespace {

struct Talk : ::testing::Test {
    World world;
    LogCapture log;
    NPCTalkController* talk = nullptr;
    NPC_Interactable* entry = nullptr;
    Text* label = nullptr;
    GameObject* panel = nullptr;
    GameObject* prompt = nullptr;
    GameObject* npc = nullptr;
    // Raised by the handlers connected in Load, so a test can tell an event that fired twice from
    // one that fired once.
    int started = 0, ended = 0, completed = 0;

    void SetUp() override {
        // The lines are chosen for their length and bytes: one mixes two-byte letters with a
        // four-byte emoji, one is empty, and one has exactly twenty characters for the timing
        // test.
        auto tables =
            std::map<std::string, std::map<std::string, std::string>>{{"en",
                                                                       {{"locale.name", "English"},
                                                                        {"talk.1", "Hello, sun!"},  // 11 characters
                                                                        {"talk.2", "Işık, rüzgâr, güneş 🌞"},
                                                                        {"talk.empty", ""},
                                                                        {"talk.twenty", "Wind turns the blade"},
                                                                        {"talk.prompt", "Talk to Ayşe"}}}};
        auto localization = std::make_unique<Localization>();
        localization->Initialize(tables, "en");
        Localization::Install(std::move(localization));
    }
    // The tables were installed globally, so they are taken out here and not left for the next
    // test.
    void TearDown() override { Localization::Install(nullptr); }

    void Load(std::vector<std::string> keys) {
        // The keys are captured by copy because the catalog keeps this callback after Load has
        // returned. The scene is built when LoadSceneNow runs it, which is when the fixture's
        // pointers are filled.
        world.catalog().Add({"Level", nullptr, [this, keys](World& w, const std::shared_ptr<void>&) {
                                 GameObject& messages = w.CreateObject("Messages");
                                 GameObject& messagePanel = w.CreateObject("Message panel", &messages.transform());
                                 w.CreateObject("Text", &messagePanel.transform()).AddComponent<Text>();
                                 messages.AddComponent<UIController>().interactMessagePanel = messagePanel;

                                 panel = &w.CreateObject("Dialogue panel");
                                 label = &w.CreateObject("Line", &panel->transform()).AddComponent<Text>();
                                 prompt = &w.CreateObject("Continue", &panel->transform());
                                 npc = &w.CreateObject("Ayşe");
                                 talk = &npc->AddComponent<NPCTalkController>();
                                 // With no keys this adds nothing, which gives the talk without
                                 // lines that the last test needs.
                                 for (const std::string& k : keys) talk->dialogueLines.emplace_back(k);
                                 talk->dialogueText = *label;
                                 talk->dialoguePanel = *panel;
                                 talk->continuePrompt = *prompt;
                                 talk->NPCIcon =
                                     w.CreateObject("Portrait", &panel->transform()).AddComponent<UiImage>();
                                 // Two by two pixels of four bytes each make the 16 bytes.
                                 talk->npcIcon = Image{2, 2, std::vector<uint8_t>(16, 255)};
                                 talk->onDialogueStart.ConnectForever([this] { ++started; });
                                 talk->onDialogueEnd.ConnectForever([this] { ++ended; });
                                 talk->onDialogueLineComplete.ConnectForever([this] { ++completed; });

                                 auto controller = std::make_shared<AnimatorController>();
                                 controller->parameters.push_back({"Talk", ParameterType::Trigger});
                                 controller->states.push_back({"Idle"});
                                 controller->states.push_back({"Talking"});
                                 AnimatorTransition toTalk;
                                 toTalk.to = "Talking";
                                 toTalk.conditions.push_back({"Talk"});
                                 // Without a blend the animator is in Talking as soon as the
                                 // trigger is taken, so one step is enough before a test reads the
                                 // state name.
                                 toTalk.duration = 0;
                                 // Leaves from any state, so the trigger does not depend on the
                                 // character being in Idle.
                                 controller->anyStateTransitions.push_back(toTalk);
                                 npc->AddComponent<Animator>(controller);

                                 entry = &w.CreateObject("Talk spot").AddComponent<NPC_Interactable>();
                                 entry->localizedString = LocalizedString("talk.prompt");
                                 // The spot and the character are separate objects; this link is
                                 // how the interactable finds the talk and the animator.
                                 entry->MyNpc = *npc;
                             }});
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        // Lets the new components start before a test touches them.
        world.Step(0.02f);
    }

    // A full press and release in separate frames, so calls in a row count as separate presses. It
    // also moves the talk on by 0.02 s, less than the wait for one character.
    void Space() {
        InputEvent down;
        down.type = InputEvent::Type::KeyDown;
        down.key = Key::Space;
        world.input().Push(down);
        world.Step(0.01f);
        InputEvent up = down;
        up.type = InputEvent::Type::KeyUp;
        world.input().Push(up);
        world.Step(0.01f);
    }
};

TEST_F(Talk, TheLineIsWrittenOneWholeCharacterAStep) {
    Load({"talk.2"});
    const std::string line = "Işık, rüzgâr, güneş 🌞";
    talk->StartDialogue();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(prompt->activeSelf());
    // StartDialogue has already written the first character, so the list begins with a text of
    // length one and not with an empty one.
    std::vector<std::string> shown{label->text};
    while (talk->IsCurrentlyTyping()) {
        // The step equals the wait between characters, so the text grows by one at a time and no
        // stage is skipped.
        world.Step(0.05f);
        if (label->text != shown.back()) shown.push_back(label->text);
        ASSERT_LT(shown.size(), 100u);
    }
    // Every step shows a prefix of the line that ends on a character boundary, one character longer than before.
    ASSERT_EQ(shown.size(), CharacterCount(line));
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(line.compare(0, shown[i].size(), shown[i]), 0);
        // Counts characters, not bytes: the second text, "Iş", is two characters in three bytes.
        // Cutting by bytes would show half a letter there.
        EXPECT_EQ(CharacterCount(shown[i]), i + 1) << shown[i];
    }
    EXPECT_EQ(label->text, line);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(prompt->activeSelf());
}

TEST_F(Talk, ALineOfTwentyCharactersTakesTwentyWaits) {
    Load({"talk.twenty"});
    talk->StartDialogue();
    const double start = world.time().time;
    int frames = 0;
    // The frame limit, over 16 seconds of world time, ends the loop if the writing never finishes.
    while (talk->IsCurrentlyTyping() && frames < 1000) {
        world.Step(1 / 60.0f);
        ++frames;
    }
    EXPECT_GE(world.time().time - start, 1.0);
    // Twenty waits of 0.05 s make 1.0 s. Each can end up to one frame late, which adds at most
    // 20/60 s, and 0.02 s is slack, so the limit is about 1.35 s.
    EXPECT_LT(world.time().time - start, 1.0 + 20 / 60.0 + 0.02);
    EXPECT_EQ(label->text, "Wind turns the blade");
}

TEST_F(Talk, SpaceFinishesTheLineThenGoesOnAndEndsAfterTheLast) {
    Load({"talk.1", "talk.2"});
    talk->StartDialogue();
    EXPECT_EQ(started, 1);
    // Stops in the middle of the line, which needs about 0.55 s for its eleven characters, so the
    // first Space has something to finish.
    world.Step(0.12f);
    Space();
    EXPECT_EQ(label->text, "Hello, sun!");
    EXPECT_FALSE(talk->IsCurrentlyTyping());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(prompt->activeSelf());
    // 1.5 s, well past the time the line would have taken, so writing that was still running would
    // have completed by now and raised the count.
    for (int i = 0; i < 30; ++i) world.Step(0.05f);
    EXPECT_EQ(completed, 1);  // the stopped writing does not complete again

    Space();
    EXPECT_TRUE(talk->IsCurrentlyTyping());
    EXPECT_FALSE(prompt->activeSelf());
    // True when the text starts with "I": the search is held to position 0.
    EXPECT_EQ(label->text.rfind("I", 0), 0u);
    // The first press finishes the second line and the next one, with no line left, ends the talk.
    Space();
    Space();
    EXPECT_FALSE(talk->IsDialogueActive());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(completed, 2);

    // Once it is over neither Space nor a stray on-screen call ends it again.
    Space();
    // Goes round the key handling, so the method itself has to refuse when no talk is active.
    talk->HandleSpaceInput();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(label->text, "");
}

TEST_F(Talk, AnEmptyLineCompletesAtOnceAndARestartBeginsAtTheFirstLine) {
    Load({"talk.empty", "talk.1"});
    talk->StartDialogue();
    // There are no characters to wait for, so the line completes inside StartDialogue, before any
    // step.
    EXPECT_FALSE(talk->IsCurrentlyTyping());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(prompt->activeSelf());
    Space();
    world.Step(0.1f);
    EXPECT_FALSE(label->text.empty());
    // Restarts while the second line is half written. The label is blank because the empty first
    // line is shown again, and the count rises to 2 through that line alone: the interrupted one
    // does not complete.
    talk->StartDialogue();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(completed, 2);
}

TEST_F(Talk, SpaceTypedIntoATextFieldLeavesTheTalkAlone) {
    Load({"talk.1"});
    talk->StartDialogue();
    // While a text field has the focus, the same key must not reach the talk. The 0.02 s that pass
    // are too short for the line to end by itself.
    world.input().SetTextFocus(true);
    Space();
    EXPECT_TRUE(talk->IsCurrentlyTyping());
    world.input().SetTextFocus(false);
}

TEST_F(Talk, TheInteractableStartsTheTalkAndPlaysTalkEvenWhenUsedBefore) {
    Load({"talk.1"});
    EXPECT_EQ(entry->GetInteractionText(), "Talk to Ayşe");
    EXPECT_TRUE(entry->CanInteract());
    // Interact shows the prompt and no more; InteractAction below is what starts the talk.
    entry->Interact();
    EXPECT_EQ(UIController::Instance->textComponent->text, "Talk to Ayşe");

    entry->InteractAction(nullptr);
    // Gives the animator a step to take the trigger.
    world.Step(0.02f);
    EXPECT_TRUE(talk->IsDialogueActive());
    EXPECT_TRUE(npc->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().IsName("Talking"));
    EXPECT_FALSE(entry->CanInteract());
    // Stopping from outside raises the end event too, just as running past the last line does.
    talk->StopDialogue();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(panel->activeSelf());

    // Used again while it is the nearest: the talk starts over.
    entry->InteractAction(nullptr);
    EXPECT_TRUE(talk->IsDialogueActive());
    EXPECT_EQ(started, 2);
}

TEST_F(Talk, WithoutLinesNothingStartsButTheCharacterStillTurnsToTalk) {
    Load({});
    // The talk refuses for want of lines, but the interactable still counts as used and still sets
    // the trigger.
    entry->InteractAction(nullptr);
    world.Step(0.02f);
    EXPECT_TRUE(log.Contains("Hiç diyalog satırı tanımlanmamış!", LogLevel::Warning));
    EXPECT_FALSE(talk->IsDialogueActive());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(entry->CanInteract());
    EXPECT_TRUE(npc->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().IsName("Talking"));

    talk->AddDialogueLine(LocalizedString("talk.1"));
    talk->StartDialogue();
    EXPECT_TRUE(talk->IsDialogueActive());
    // The lines are removed while the talk is running, and the talk is then stopped. The next
    // start finds none and logs the second warning.
    talk->ClearDialogues();
    talk->StopDialogue();
    talk->StartDialogue();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
