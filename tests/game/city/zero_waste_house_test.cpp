// The zero-waste house: the quiz door's fade starts the quiz behind it, right answers walk the rooms, wrong ones
// count and show their cards, and the last right answer uploads the result, opens the board and returns to the
// menu, the same way when the upload fails.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "../water/water_stage.h"
#include "engine/storage/document_embedded.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "game/accounts/nick_name_holder.h"
#include "game/accounts/score_show_manager.h"
#include "game/city/zero_waste/end_game_score_shower.h"
#include "game/city/zero_waste/home_door_interaction.h"
#include "game/city/zero_waste/object_controller_zero_waste.h"
#include "game/city/zero_waste/zero_waste_options.h"
#include "game/city/zero_waste/zero_waste_questio_manager.h"
#include "game/core/scene_load_manager.h"
#include "game/player/v_third_person_controller.h"

using namespace water_test;

namespace {

// The pointers stay null until Build has run, and `run` stays null even then when Build is told to
// leave the run record out.
struct HouseFixture : WaterStage {
    // The process id keeps test programs that run side by side out of each other's folder. The
    // tests of one process share the path, so TearDown has to remove it.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("filiz-house-" + std::to_string(::getpid()));
    ZeroWasteQuestioManager* quiz = nullptr;
    HomeDoorInteraction* quizDoor = nullptr;
    HomeDoorInteraction* menuDoor = nullptr;
    ObjectControllerZeroWaste* rooms = nullptr;
    ScoreShowManager* board = nullptr;
    NickNameHolder* run = nullptr;
    CanvasGroup* overlay = nullptr;
    GameObject* child = nullptr;
    std::vector<ZeroWasteOptions*> options;
    std::vector<GameObject*> roomObjects;
    std::vector<QuestISO*> cards;

    void SetUp() override {
        WaterStage::SetUp();
        // Each test gets its own in-memory database, so no uploaded result carries over to the
        // next one. The record below must exist before the quiz ends, because the upload updates a
        // record and fails when there is none.
        Documents::Install(EmbeddedDocumentDatabase::InMemory());
        // The player's record, made at registration; the final result updates it.
        Documents::Current().Set(kScoreCollection, "Deniz", {{"FinishTime", 0.0}}, [](TaskResult<NoValue>) {});
    }
    void TearDown() override {
        Documents::Install(nullptr);
        std::filesystem::remove_all(folder);
        WaterStage::TearDown();
    }

    /// `questions` questions of three options, the right one at (question mod 3); `roomCount` rooms.
    void Build(int questions = 3, int roomCount = 3, bool withRun = true) {
        // The cards are made before the scene because the questions take them by index. All
        // questions share these three, so option i carries card i in each of them.
        for (int i = 0; i < 3; ++i) cards.push_back(&Quest("Card " + std::to_string(i)));
        world.catalog().Add(
            {"MainMenu", nullptr, [](World& w, const std::shared_ptr<void>&) { w.CreateObject("Menu root"); }});
        // The lambda holds Build's parameters by reference, so it may run only while Build has not
        // returned. Building the level a second time later would read dead values.
        WaterStage::Build([&, this](World& w) {
            auto& loader = w.CreateObject("Loader").AddComponent<SceneLoadManager>();
            loader.persistentDataPath = folder;
            if (withRun) {
                run = &w.CreateObject("Run").AddComponent<NickNameHolder>();
                run->NickName = "Deniz";
            }
            GameObject& boardObject = w.CreateObject("Board");
            board = &boardObject.AddComponent<ScoreShowManager>();
            GameObject& boardCanvas = w.CreateObject("Board canvas", &boardObject.transform());
            // Only the canvas is switched off. The manager sits on the parent object, which stays
            // active, and the tests read the canvas to tell whether the board is open.
            boardCanvas.SetActive(false);
            board->Canvas = boardCanvas;
            child = &w.CreateObject("Child");
            child->AddComponent<vThirdPersonController>();
            w.Find("Game")->GetComponent<GameManager>()->Player = child->transform();
            GameObject& canvas = *w.Find("Canvas");
            GameObject& fade = w.CreateObject("Fade", &canvas.transform());
            overlay = &fade.AddComponent<CanvasGroup>();
            fade.SetActive(false);
            GameObject& house = w.CreateObject("House");
            rooms = &house.AddComponent<ObjectControllerZeroWaste>();
            for (int i = 0; i < roomCount; ++i) {
                GameObject& room = w.CreateObject("Room " + std::to_string(i), &house.transform());
                room.SetActive(false);
                rooms->MyObjects.emplace_back(&room);
                roomObjects.push_back(&room);
            }
            GameObject& panel = w.CreateObject("Quiz", &canvas.transform());
            quiz = &panel.AddComponent<ZeroWasteQuestioManager>();
            quiz->shower = panel.AddComponent<EndGameScoreShower>();
            quiz->objectControllerZeroWaste = *rooms;
            quiz->myQuest = mission;
            for (int i = 0; i < 3; ++i) {
                GameObject& button = w.CreateObject("Option " + std::to_string(i), &panel.transform());
                button.AddComponent<Button>();
                auto& option = button.AddComponent<ZeroWasteOptions>();
                option.myQuestionText = w.CreateObject("Text", &button.transform()).AddComponent<Text>();
                quiz->myOptions.emplace_back(&option);
                options.push_back(&option);
            }
            for (int q = 0; q < questions; ++q) {
                // Each question names a room by its own number. With four questions and three
                // rooms the last one says "Room 3", a name no object has, so the room expected
                // there comes from counting round and not from the name.
                DataHolderQuestion question{"Room " + std::to_string(q), {}};
                // Question 1, for example, gets the texts q1o0, q1o1 and q1o2, the textures 10, 11
                // and 12, and option 1 as the right one.
                for (int i = 0; i < 3; ++i)
                    question.Questions.push_back({cards[i],
                                                  LocalizedString("q" + std::to_string(q) + "o" + std::to_string(i)),
                                                  static_cast<TextureId>(10 * q + i), i == q % 3});
                quiz->QuestionDatas.push_back(question);
            }
            panel.SetActive(false);
            // Both doors share one overlay, one set of rooms and one quiz. They differ in
            // ForMainSceneOnly and in the slot the quiz keeps them in: the menu door is its first
            // door, the quiz door its second.
            for (HomeDoorInteraction** door : {&quizDoor, &menuDoor}) {
                *door = &w.CreateObject("Door", &house.transform()).AddComponent<HomeDoorInteraction>();
                (*door)->canvasGroup = *overlay;
                (*door)->objectController = *rooms;
                (*door)->questionManager = *quiz;
            }
            menuDoor->ForMainSceneOnly = false;
            quiz->homeDoorInteraction = *menuDoor;
            quiz->secondHomeDoorInteraction = *quizDoor;
        });
    }

    // Repeats the rule by which Build marks the right option, so the two must change together. At
    // question 3 it gives option 0, since 3 mod 3 is 0.
    [[nodiscard]] ZeroWasteOptions* Right() const { return options[quiz->currentQuestionIndex % 3]; }
    // Takes the neighbour of the right option: option 1 at question 0, and option 0 again at
    // question 2.
    [[nodiscard]] ZeroWasteOptions* Wrong() const { return options[(quiz->currentQuestionIndex + 1) % 3]; }
    // Raises the button's own event, so the way from the button to the quiz is tested too. Build
    // never sets myButton, so the option must have found it before the first click.
    void Click(ZeroWasteOptions* option) { option->myButton->onClick.Raise(); }
    [[nodiscard]] const std::string& Shown(int i) const { return options[i]->myQuestionText->text; }
};

}  // namespace

TEST_F(HouseFixture, TheQuizDoorAnswersOnlyWhileItsMissionIsActive) {
    Build();
    quizDoor->InteractAction(child);
    // Longer than the whole fade, which the next test sees finished after 2.9 seconds, so a late
    // start would show up as well.
    Seconds(3);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(quiz->gameObject().activeSelf());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(HouseFixture, TheQuizDoorFadesInShowsTheFirstRoomAndQuestionAndFreesTheCursor) {
    Build();
    quizDoor->SetIsMissionActive(true);
    EXPECT_EQ(quizDoor->GetInteractionText(), "Enter Home");
    quizDoor->InteractAction(child);
    EXPECT_TRUE(child->GetComponent<vThirdPersonController>()->forceStop);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    // The waits add up to three sampling points: covered at 1.1 seconds, quiz open at 1.7 and
    // cleared at 2.9. The room and the child have already changed by the time the first one finds
    // the screen covered.
    Seconds(1.1f);
    EXPECT_EQ(overlay->alpha, 1);
    EXPECT_TRUE(roomObjects[0]->activeSelf());
    EXPECT_FALSE(child->activeSelf());
    EXPECT_FALSE(quiz->gameObject().activeSelf());
    Seconds(0.6f);
    EXPECT_TRUE(quiz->gameObject().activeSelf());
    // The fixture puts no image on the buttons, so filling an option that has a texture must also
    // work without one.
    EXPECT_EQ(options[2]->myImage.Get(), nullptr);
    EXPECT_TRUE(options[0]->isTrue());
    Seconds(1.2f);
    EXPECT_EQ(overlay->alpha, 0);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(child->GetComponent<vThirdPersonController>()->forceStop);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::None);
}

TEST_F(HouseFixture, RightAnswersWalkTheRoomsWrongOnesCountAndTheLastEndsTheRun) {
    Build(4, 3);
    quiz->gameObject().SetActive(true);
    Frames(1);  // the option buttons start with the panel
    // No door is used here, so the test does the door's part by hand: it opens the panel, prepares
    // the rooms and then starts the quiz.
    rooms->SetUp();
    quiz->StartGame();
    // Wrong() is option 1 for all three clicks, because a wrong answer leaves the question where
    // it is. Each click counts, yet the card is listed once.
    for (int i = 0; i < 3; ++i) Click(Wrong());
    EXPECT_EQ(run->TotalWrongQuestCount, 3);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Card 1 fact"});
    for (int q = 1; q < 4; ++q) {
        // The click answers question q - 1, and the checks after it look at question q.
        Click(Right());
        EXPECT_EQ(quiz->currentQuestionIndex, q);
        EXPECT_EQ(Shown(0), "q" + std::to_string(q) + "o0");
        // Four questions in three rooms: the fourth room is the first again.
        EXPECT_EQ(rooms->CurrentObjectIndex, q % 3);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(roomObjects[r]->activeSelf(), r == q % 3);
    }
    Click(Right());
    EXPECT_FALSE(quiz->CanInteract);
    EXPECT_TRUE(mission->isCompleted);
    EXPECT_FALSE(next->isActive);  // the run's last quest gives no other
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::Locked);
    const float result = run->TotalFinishTime;
    // After the end: a right click does nothing, a wrong click still counts but the result stays.
    Click(options[0]);  // the last question's right option, still on the panel
    // Option 1 is wrong for question 3, so this click takes the count from 3 to 4.
    Click(options[1]);
    EXPECT_EQ(run->TotalWrongQuestCount, 4);
    EXPECT_EQ(run->TotalFinishTime, result);
    // The result is worked out from 3 wrong answers although the counter already says 4. No frame
    // has passed since the last answer, so the clock still reads what the result was made from.
    EXPECT_EQ(result, NickNameHolder::FinalResult(run->holder->Time, 3));
    // The upload ends at the next frame; the board opens then, and the menu follows 7 seconds later.
    EXPECT_FALSE(board->Canvas->activeSelf());
    Frames(2);
    EXPECT_TRUE(board->Canvas->activeSelf());
    EXPECT_FALSE(run->SettedScore);
    // Together with the two frames above this stays short of the 7 seconds, and the second that
    // follows goes past them.
    Seconds(6.5f);
    EXPECT_EQ(world.ActiveScene().name, "Level");
    Seconds(1);
    EXPECT_EQ(world.ActiveScene().name, "MainMenu");
    EXPECT_TRUE(log.Contains("Native Success", LogLevel::Info));
}

TEST_F(HouseFixture, AFailedUploadEndsTheRunTheSameWay) {
    Build(1, 1);
    run->NickName = "Nobody";  // no record to update: the upload reports its failure
    quiz->gameObject().SetActive(true);
    Frames(1);  // the option buttons start with the panel
    quiz->StartGame();
    Click(Right());
    Seconds(0.2f);
    EXPECT_TRUE(board->Canvas->activeSelf());
    // This makes 7.7 seconds since the last answer, enough for the board's 7 seconds to run out.
    Seconds(7.5f);
    EXPECT_EQ(world.ActiveScene().name, "MainMenu");
}

TEST_F(HouseFixture, OptionButtonsAQuestionHasNoRecordForAreHidden) {
    Build(2, 2);
    // Takes option 2 away from question 1, whose right answer is option 1, so the question can
    // still be answered.
    quiz->QuestionDatas[1].Questions.pop_back();
    quiz->gameObject().SetActive(true);
    Frames(1);  // the option buttons start with the panel
    quiz->StartGame();
    EXPECT_TRUE(options[2]->gameObject().activeSelf());
    Click(Right());
    EXPECT_FALSE(options[2]->gameObject().activeSelf());
    EXPECT_EQ(Shown(1), "q1o1");
    // With an empty list there is no first question to show, so StartGame has to go straight to
    // its closing message.
    quiz->QuestionDatas.clear();
    quiz->StartGame();
    EXPECT_TRUE(log.Contains("All questions completed!", LogLevel::Info));
}

TEST_F(HouseFixture, WithoutTheRunRecordOnlyTheMenuDoorLeadsBackAndTheQuizDoorIsClosed) {
    Build(1, 1, false);
    // Switched on first, so that the check after the answer shows the quiz closing this door and
    // not a door that was never open.
    quizDoor->SetIsMissionActive(true);
    quiz->gameObject().SetActive(true);
    Frames(1);  // the option buttons start with the panel
    quiz->StartGame();
    Click(Right());
    EXPECT_FALSE(quizDoor->IsMissionActive());
    // The menu door's fade runs on the quiz: covered, cleared, then 8 seconds to the menu.
    Seconds(1.1f);
    EXPECT_EQ(overlay->alpha, 1);
    // The level is still there 10.1 seconds after the answer and gone one second later. The board
    // stays shut throughout, as there is no run whose result it could show.
    Seconds(9);
    EXPECT_FALSE(board->Canvas->activeSelf());
    EXPECT_EQ(world.ActiveScene().name, "Level");
    Seconds(1);
    EXPECT_EQ(world.ActiveScene().name, "MainMenu");
}
