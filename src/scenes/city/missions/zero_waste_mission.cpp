// The zero-waste house, where the run ends. At its door the child presses E; the screen fades, and behind the fade
// the child is inside, in the kitchen, with three things on a table and a question above them. Each thing has its
// button: a wrong one shows a card that says why it makes waste, the right one leads on to the next room, the
// bathroom, the living room and the children's room. The last right answer ends the quest and the run: the screen
// fades once more, the child stands outside again, the result goes up to the leaderboard, which opens, and a
// little later the main menu comes, with the board still open until the child closes it.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/models/city/zero_waste.h"
#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/locale/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/city/city_texts.h"
#include "game/city/zero_waste/end_game_score_shower.h"
#include "game/city/zero_waste/home_door_interaction.h"
#include "game/city/zero_waste/object_controller_zero_waste.h"
#include "game/city/zero_waste/zero_waste_options.h"
#include "game/city/zero_waste/zero_waste_questio_manager.h"
#include "game/core/cursor_keeper.h"
#include "game/core/game_manager.h"
#include "game/player/interactable.h"
#include "game/player/mobile_input.h"
#include "game/player/v_third_person_controller.h"
#include "game/quests/quest_iso.h"
#include "game/water/common/water_prompts.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_missions.h"
#include "scenes/city/missions/mission_buttons.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/ui_elements.h"

namespace filiz {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Canvases: the quiz over the level's interface, the fade over both, the pause and the leaderboard over all.
constexpr int kQuizSortOrder = 5;
constexpr int kFadeSortOrder = 15;

// The option buttons along the bottom, each under its thing on the table, above the line of controls, and the
// question over them, clear of the quest and information cards in the top corners; canvas units on a layout 720
// high, whose width is 960 at 4:3.
constexpr float kOptionWidth = 290;
constexpr float kOptionHeight = 92;
constexpr float kOptionSpacing = 310;
constexpr float kOptionBottom = 84;
constexpr float kQuestionWidth = 900;
constexpr float kQuestionHeight = 60;
constexpr float kQuestionBottom = kOptionBottom + kOptionHeight + 12;
/// Metres from the door's foot out to where the child stands to use it.
constexpr float kDoorStep = 1.0f;
/// How much larger the things on the table are shown than the models are made; they stay 0.62 m apart.
constexpr float kThingScale = 1.5f;

struct Option {
    const char* key;     ///< "mission.zerowaste.<key>" is its text, "city.zerowaste.<key>" its card when wrong
    bool right = false;  ///< the one that makes the least waste
};
struct Question {
    QuizRoom room;
    const char* key;                               ///< "mission.zerowaste.<key>" asks it
    std::array<Option, kQuizOptionCount> options;  ///< left to right, as the room's table holds them
};
constexpr Question kQuestions[kQuizRoomCount] = {
    {QuizRoom::Kitchen, "kitchen", {{{"cling_film"}, {"jar", true}, {"food_bin"}}}},
    {QuizRoom::Bathroom, "bathroom", {{{"soap_bar", true}, {"soap_bottle"}, {"wet_wipes"}}}},
    {QuizRoom::LivingRoom, "living_room", {{{"plastic_cup"}, {"paper_cup"}, {"glass", true}}}},
    {QuizRoom::ChildrensRoom, "childrens_room", {{{"new_toy"}, {"mend_toy", true}, {"toy_bin"}}}},
};

std::string Key(const char* prefix, const char* key) {
    return std::string(prefix) + key;
}

bool TouchMode(engine::World& world) {
    return world.input().TouchSupported() || StoredMobileMode();
}

/// Runs `onEnable` each time its object is switched on: what a door's fade opens, done at the moment it covers.
class WhenShown : public engine::Component {
public:
    std::function<void()> onEnable;
    void OnEnable() override {
        if (onEnable) onEnable();
    }
};

/// Keeps the house in step with the child: the view's camera stands in the room being shown; the door answers
/// only while its quest runs and the child is outside with no fade under way, so that E pressed twice does not
/// fade twice; and a quiz that a fade brought up after the child had already left again goes away.
class ZeroWasteHouseView : public engine::Component {
public:
    engine::Ref<engine::Collider> doorTrigger;
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<MissionCloseUp> closeUp;
    engine::Ref<ObjectControllerZeroWaste> rooms;
    std::vector<engine::Ref<engine::Transform>> eyes;  ///< each room's camera place, in the rooms' order
    engine::Ref<ZeroWasteQuestioManager> quiz;
    QuestISO* quest = nullptr;

    void LateUpdate() override {
        const bool fading = overlay && overlay->activeSelf();
        const bool in = closeUp && closeUp->IsIn();
        if (engine::Collider* trigger = doorTrigger.Get()) {
            const bool open = quest && quest->isActive && !quest->isCompleted && !fading && !in;
            if (trigger->enabled() != open) trigger->SetEnabled(open);
        }
        if (ZeroWasteQuestioManager* q = quiz.Get();
            q && q->CanInteract && q->gameObject().activeSelf() && !in && !fading) {
            q->gameObject().SetActive(false);
            CursorKeeper::Of(world()).Settle();
        }
        if (in && rooms && closeUp->camera) {
            const int at = rooms->CurrentObjectIndex;
            if (at >= 0 && at < static_cast<int>(eyes.size()) && eyes[at]) {
                const engine::Transform& eye = *eyes[at];
                closeUp->camera->transform().SetPositionAndRotation(eye.position(), eye.rotation());
            }
        }
    }
};

/// The question over the things, the one the quiz shows now and the last one once it is over; and a wrong choice
/// marked on its button, by a cross and the colour of a wrong answer, until the next question comes.
class QuizQuestionLine : public engine::Component {
public:
    engine::Ref<ZeroWasteQuestioManager> quiz;
    engine::Ref<engine::Text> line;
    std::vector<std::string> keys;

    void MarkWrong(ZeroWasteOptions& option) {
        if (option.isTrue() || !quiz || !quiz->CanInteract) return;
        if (engine::Text* label = option.myQuestionText.Get(); label && !label->text.starts_with(kCross))
            label->text = kCross + label->text;
        if (auto* card = option.gameObject().GetComponent<engine::UiImage>())
            card->card.fill = engine::Mix(palette::kWrong, palette::kPaper, 0.8f);
    }

    void Update() override {
        if (!quiz || !line || keys.empty()) return;
        const int at = std::clamp(quiz->currentQuestionIndex, 0, static_cast<int>(keys.size()) - 1);
        if (at == shown_) return;
        shown_ = at;
        line->text = engine::LocalizedString(keys[at]).GetLocalizedString();
        for (const engine::Ref<ZeroWasteOptions>& option : quiz->myOptions)
            if (option)
                if (auto* card = option->gameObject().GetComponent<engine::UiImage>())
                    card->card.fill = look::OptionCard().fill;
    }

private:
    static constexpr const char* kCross = "❌ ";
    int shown_ = -1;
};

/// Holds the child that is shown still, or lets it walk again.
void FreezeChild(bool frozen) {
    GameManager* game = GameManager::Instance.Get();
    engine::Transform* child = game ? game->Player.Get() : nullptr;
    if (!child) return;
    if (auto* controller = child->gameObject().GetComponent<vThirdPersonController>()) controller->forceStop = frozen;
}

}  // namespace

void BuildZeroWasteMission(CityMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const CityFixtures& fixtures = context.plan.fixtures;
    if (!context.city.zeroWasteDoor || static_cast<int>(fixtures.quizRooms.size()) < kQuizRoomCount) return;
    QuestISO& quest = QuestAssets::Quest("city.zerowaste");
    const bool touch = TouchMode(world);

    GameObject& root = world.CreateObject("Zero-waste house", &context.city.root->transform());
    auto& rooms = root.AddComponent<ObjectControllerZeroWaste>();

    // The rooms, staged out of sight, each with its furniture, its three things on the table and its camera's place.
    GameObject& house = world.CreateObject("Zero-waste house rooms", &root.transform());
    std::vector<engine::Ref<engine::Transform>> eyes;
    static const std::array<std::shared_ptr<const QuizRoomModel>, kQuizRoomCount> models = [] {
        std::array<std::shared_ptr<const QuizRoomModel>, kQuizRoomCount> made;
        for (int i = 0; i < kQuizRoomCount; ++i)
            made[i] = std::make_shared<const QuizRoomModel>(MakeQuizRoom(kQuestions[i].room, i + 1));
        return made;
    }();
    static const std::array<std::array<engine::MeshPtr, kQuizOptionCount + 1>, kQuizRoomCount> meshes = [] {
        std::array<std::array<engine::MeshPtr, kQuizOptionCount + 1>, kQuizRoomCount> made;
        for (int i = 0; i < kQuizRoomCount; ++i) {
            made[i][0] = std::make_shared<const engine::Mesh>(models[i]->room);
            for (int o = 0; o < kQuizOptionCount; ++o)
                made[i][o + 1] = std::make_shared<const engine::Mesh>(models[i]->options[o]);
        }
        return made;
    }();
    for (int i = 0; i < kQuizRoomCount; ++i) {
        const LevelFixture& place = fixtures.quizRooms[i];
        const QuizRoomModel& model = *models[i];
        GameObject& room = world.CreateObject("House room " + std::to_string(i + 1), &house.transform());
        room.transform().SetPositionAndRotation(place.position, engine::EulerToQuat({0, place.yaw, 0}));
        world.CreateObject("Room", &room.transform()).AddComponent<engine::MeshRenderer>(meshes[i][0]);
        for (int o = 0; o < kQuizOptionCount; ++o) {
            GameObject& thing = world.CreateObject(Key("Option ", kQuestions[i].options[o].key), &room.transform());
            thing.transform().SetLocalPosition(model.optionAt[o]);
            // Larger than life, so that each reads at a glance above its button.
            thing.transform().SetLocalScale(Vec3(kThingScale));
            thing.AddComponent<engine::MeshRenderer>(meshes[i][o + 1]);
        }
        GameObject& eye = world.CreateObject("Eye", &room.transform());
        eye.transform().SetLocalPosition(model.eye);
        eye.transform().LookAt(room.transform().TransformPoint(model.lookAt));
        eyes.emplace_back(eye.transform());
        room.SetActive(false);
        rooms.MyObjects.emplace_back(room);
    }

    // The view inside: a play area, switched on by the door's fade when it covers the screen.
    MissionCloseUpSettings viewSettings;
    viewSettings.position = eyes[0]->position();
    viewSettings.lookAt = eyes[0]->position() + eyes[0]->forward();
    viewSettings.fieldOfView = 48;
    viewSettings.controlsKey = "mission.zerowaste.controls";
    viewSettings.playArea = true;
    viewSettings.name = "Zero-waste house view";
    MissionCloseUp& view =
        BuildMissionCloseUp(world, context.kit.rig, context.kit.guide, *context.kit.canvas, viewSettings);
    view.transform().SetParent(&house.transform());
    house.SetActive(false);

    // The fade over the screen.
    GameObject& fadeCanvas = world.CreateObject("Zero-waste fade", &root.transform());
    auto& fadeLayer = fadeCanvas.AddComponent<engine::Canvas>();
    fadeLayer.sortOrder = kFadeSortOrder;
    fadeLayer.matchWidthOrHeight = 1;
    engine::RequireRect(fadeCanvas);
    GameObject& fade = Element(fadeCanvas, "Fade");
    engine::RequireRect(fade).Stretch();
    auto& cover = fade.AddComponent<engine::UiImage>();
    cover.color = palette::kInk;
    // The end's fade leaves the overlay on at nothing; it must not take the clicks meant for what lies under it.
    cover.raycastTarget = false;
    auto& overlay = fade.AddComponent<engine::CanvasGroup>();
    overlay.blocksRaycasts = false;
    fade.SetActive(false);

    // The quiz: its rule on an object of its own, its panel on a canvas below it, so that the end's fade, which
    // runs on the quiz, goes on while the panel is put away.
    GameObject& quizObject = world.CreateObject("Zero-waste quiz", &root.transform());
    auto& quiz = quizObject.AddComponent<ZeroWasteQuestioManager>();
    auto& shower = quizObject.AddComponent<EndGameScoreShower>();
    quiz.shower = shower;
    quiz.myQuest = &quest;
    quiz.objectControllerZeroWaste = rooms;
    GameObject& quizCanvas = world.CreateObject("Zero-waste quiz canvas", &quizObject.transform());
    auto& quizLayer = quizCanvas.AddComponent<engine::Canvas>();
    quizLayer.sortOrder = kQuizSortOrder;
    quizLayer.matchWidthOrHeight = 1;
    engine::RequireRect(quizCanvas);

    GameObject& questionCard = Element(quizCanvas, "HouseQuestion");
    engine::RequireRect(questionCard).Place({0.5f, 0}, {0, kQuestionBottom}, {kQuestionWidth, kQuestionHeight});
    auto& questionLook = questionCard.AddComponent<engine::UiImage>();
    questionLook.style = engine::ImageStyle::Card;
    questionLook.card = look::PaperCard();
    questionLook.raycastTarget = false;
    engine::Text& question = Label(questionCard, "Line", look::kTitleText - 2, palette::kInk, true);
    engine::RectTransform& questionRect = engine::RequireRect(question.gameObject());
    questionRect.Stretch();
    questionRect.sizeDelta = {-36, -12};
    question.horizontal = engine::HorizontalAlign::Center;
    auto& questionLine = questionCard.AddComponent<QuizQuestionLine>();
    questionLine.quiz = quiz;
    questionLine.line = question;
    for (const Question& q : kQuestions) questionLine.keys.push_back(Key("mission.zerowaste.", q.key));

    for (int o = 0; o < kQuizOptionCount; ++o) {
        const std::string name = "HouseOption " + std::to_string(o + 1);
        PanelButton button =
            MakePanelButton(quizCanvas, name.c_str(), {0.5f, 0}, {(o - 1) * kOptionSpacing, kOptionBottom},
                            {kOptionWidth, kOptionHeight}, look::kBodyText + 2, false);
        auto& option = button.button->gameObject().AddComponent<ZeroWasteOptions>();
        option.myQuestionText = *button.label;
        quiz.myOptions.emplace_back(option);
        engine::Ref<ZeroWasteOptions> optionRef = option;
        engine::Ref<QuizQuestionLine> lineRef = questionLine;
        button.button->onClick.Connect(*button.button, [optionRef, lineRef] {
            if (optionRef && lineRef) lineRef->MarkWrong(*optionRef);
        });
    }
    for (const Question& q : kQuestions) {
        DataHolderQuestion data{q.key, {}};
        for (const Option& o : q.options) {
            ZeroWasteQuestionData option;
            option.WrongAnswer = o.right ? nullptr : &QuestAssets::WrongAnswer(Key("city.zerowaste.", o.key));
            option.Question = engine::LocalizedString(Key("mission.zerowaste.", o.key));
            option.isTrue = o.right;
            data.Questions.push_back(std::move(option));
        }
        quiz.QuestionDatas.push_back(std::move(data));
    }
    quizObject.SetActive(false);

    // The quiz door at the front, and the way out that the quiz's end fades through: it has no trigger, so the
    // child never uses it, and leads to the main menu.
    GameObject& doorObject = world.CreateObject("Zero-waste quiz door", &root.transform());
    // A step out from the door, on the path: the way leads there and not into the house's walls.
    const engine::Transform& doorPlace = context.city.zeroWasteDoor->transform();
    doorObject.transform().SetPositionAndRotation(
        doorPlace.position() + doorPlace.TransformDirection({0, 0, kDoorStep}), doorPlace.rotation());
    doorObject.layer = kInteractableLayer;
    auto& trigger = doorObject.AddComponent<engine::BoxCollider>(Vec3(1.6f, 2.2f, 1.2f), Vec3(0, 1.1f, 0));
    trigger.isTrigger = true;
    auto& door = doorObject.AddComponent<HomeDoorInteraction>();
    door.canvasGroup = overlay;
    door.objectController = rooms;
    door.questionManager = quiz;
    door.House = house;
    door.localizedString = water_prompts::ForDevice(engine::LocalizedString(city_texts::kHouseEnter), touch);
    door.OpenAbleAreas = {house, view.gameObject()};

    GameObject& wayOut = world.CreateObject("Zero-waste house way out", &root.transform());
    auto& menuDoor = wayOut.AddComponent<HomeDoorInteraction>();
    menuDoor.ForMainSceneOnly = false;
    menuDoor.canvasGroup = overlay;
    menuDoor.objectController = rooms;
    menuDoor.questionManager = quiz;
    menuDoor.House = house;
    GameObject& outside = world.CreateObject("Outside again", &wayOut.transform());
    outside.SetActive(false);
    menuDoor.OpenAbleAreas = {outside};
    quiz.homeDoorInteraction = menuDoor;
    quiz.secondHomeDoorInteraction = door;

    // Leaving the house, half-way by the back button or Escape, or at the end behind the last fade: the child
    // stands at the door again, seen through its own camera, the rooms are put away and start again from the
    // kitchen. Half-way the quiz goes too; at the end only its panel, since the end's fade runs on the quiz.
    engine::Ref<GameObject> houseRef = house, quizRef = quizObject, panelRef = quizCanvas;
    engine::Ref<ObjectControllerZeroWaste> roomsRef = rooms;
    engine::Ref<ZeroWasteQuestioManager> quizRule = quiz;
    view.onLeave.Connect(root, [houseRef, quizRef, panelRef, roomsRef, quizRule] {
        if (GameManager* game = GameManager::Instance.Get(); game && game->Player)
            game->Player->gameObject().SetActive(true);
        FreezeChild(false);
        if (ObjectControllerZeroWaste* r = roomsRef.Get()) {
            for (const engine::Ref<GameObject>& each : r->MyObjects)
                if (each) each->SetActive(false);
            r->CurrentObjectIndex = 0;
        }
        if (houseRef) houseRef->SetActive(false);
        const bool over = quizRule && !quizRule->CanInteract;
        if (over) {
            if (panelRef) panelRef->SetActive(false);
        } else if (quizRef) {
            quizRef->SetActive(false);
        }
    });
    engine::Ref<MissionCloseUp> viewRef = view;
    outside.AddComponent<WhenShown>().onEnable = [viewRef] {
        if (viewRef) viewRef->Leave();
    };

    auto& keeper = root.AddComponent<ZeroWasteHouseView>();
    keeper.doorTrigger = trigger;
    keeper.overlay = fade;
    keeper.closeUp = view;
    keeper.rooms = rooms;
    keeper.eyes = eyes;
    keeper.quiz = quiz;
    keeper.quest = &quest;

    entry.questISO = &quest;
    entry.PathTransform = doorObject.transform();
    AimPathGuideWhenGiven(entry);
    // Given, the door opens for the child, and whatever an earlier visit left inside is put away.
    engine::Ref<HomeDoorInteraction> doorRef = door;
    entry.onQuestGive.Connect(root, [doorRef, viewRef, quizRef] {
        if (viewRef && viewRef->IsIn()) viewRef->Leave();
        if (quizRef && quizRef->activeSelf()) quizRef->SetActive(false);
        if (doorRef) doorRef->SetIsMissionActive(true);
    });
}

}  // namespace filiz
