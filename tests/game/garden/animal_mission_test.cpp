/*
 * Runs the find-the-animals mission in a garden stage and checks its guide, cards and completion.
 * The fixture builds the controller first and the animals after it, then lets time pass until they
 * have registered. Finding an animal goes through its InteractAction, after which the controller
 * either leads the guide to the next unfound one or hands the quest on. The last test needs no
 * stage: it follows one card through a change of language.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/garden/animals/animal_info_iso.h"
#include "game/garden/animals/animal_info_sender.h"
#include "game/garden/animals/animal_interactable.h"
#include "game/garden/animals/animal_mission_controller.h"
#include "garden_stage.h"

namespace garden_test {
namespace {

// The cards are owned here and the senders only point at them. Holding them by unique_ptr keeps
// those pointers valid while the vector grows. The animals are kept in creation order, so the
// index given to Find is also the registration order.
struct AnimalMission : GardenStage {
    AnimalMissionController* controller = nullptr;
    std::vector<std::unique_ptr<AnimalInfoISO>> cards;
    std::vector<AnimalInteractable*> animals;
    int completions = 0;
    Connection onComplete;

    AnimalInteractable& Animal(World& w, const std::string& name, Vec3 at) {
        GameObject& o = w.CreateObject(name);
        o.transform().SetPosition(at);
        auto card = std::make_unique<AnimalInfoISO>();
        card->AnimalName = name;
        card->AnimalDescription = name + " fact";
        auto& sender = o.AddComponent<AnimalInfoSender>();
        sender.animalInfoISO = card.get();
        // Moving the unique_ptr does not move the card itself, so the raw pointer given to the
        // sender stays good.
        cards.push_back(std::move(card));
        auto& animal = o.AddComponent<AnimalInteractable>();
        animal.InteractText = "Meet the " + name;
        animals.push_back(&animal);
        return animal;
    }

    /// The mission with these animals, each on its way to register.
    void BuildWith(const std::vector<std::string>& names) {
        Build([this, names](World& w) {
            // The controller is created before the animals, so it is already there when they come
            // to register.
            controller = &w.CreateObject("Animal mission").AddComponent<AnimalMissionController>();
            controller->myQuest = mission;
            controller->infoCanvasController = *infoPanel;
            controller->ScreenAnimation = *screen;
            onComplete = controller->onMissionComplete.Connect([this] { ++completions; });
            float x = -6;
            // x grows before it is used, so three animals stand at -2, 2 and 6.
            for (const std::string& n : names) Animal(w, n, {x += 4, 0, 5});
        });
        Seconds(0.2f);  // past the registration and the senders' fetch
    }
    void Find(size_t i) { animals[i]->InteractAction(nullptr); }
    int CardsOf(const std::string& name) const {
        int n = 0;
        // Adds 1 for each title equal to the name, since the comparison counts as 0 or 1.
        for (const std::string& title : InfoCards()) n += title == name;
        return n;
    }
};

TEST_F(AnimalMission, TheGuideLeadsToTheFirstUnfoundAnimalInRegistrationOrder) {
    BuildWith({"Hedgehog", "Fox", "Stork"});
    ASSERT_EQ(controller->animalMissions.size(), 3u);
    EXPECT_EQ(GuideTarget(), &animals[0]->transform());

    // Found out of order on purpose: the guide must stay on the first animal, then skip the fox
    // and go straight to the third.
    Find(1);
    EXPECT_EQ(GuideTarget(), &animals[0]->transform()) << "the fox was found out of turn";
    Find(0);
    EXPECT_EQ(GuideTarget(), &animals[2]->transform());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"Mission"});
}

TEST_F(AnimalMission, AnAnimalPromptsUntilFoundAndShowsItsCardOnce) {
    BuildWith({"Hedgehog", "Fox"});
    animals[0]->Interact();
    EXPECT_EQ(Prompt(), "Meet the Hedgehog");

    Find(0);
    // The second find must add no card, yet it still writes its log line.
    Find(0);
    EXPECT_TRUE(animals[0]->isFinded());
    EXPECT_EQ(CardsOf("Hedgehog"), 1);
    EXPECT_TRUE(screen->IsOpen());
    int lines = 0;
    for (const LogCapture::Entry& e : log.Entries()) lines += e.text == "Animal Interact ActionHedgehog";
    EXPECT_EQ(lines, 2) << "every press is logged, found or not";

    // Without the wait, the prompt from the first Interact could still be showing and hide the
    // result of the second.
    Seconds(5);  // the prompt has faded
    animals[0]->Interact();
    EXPECT_EQ(Prompt(), "") << "a found animal no longer prompts";
}

TEST_F(AnimalMission, EachCardTakesThePlaceOfTheNewest) {
    // The stork is never found, so the mission stays open and no change of quest disturbs the
    // cards.
    BuildWith({"Hedgehog", "Fox", "Stork"});
    Find(0);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Hedgehog"});
    Find(1);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Fox"});
}

TEST_F(AnimalMission, TheLastAnimalHandsTheQuestOnThenShowsItsCard) {
    BuildWith({"Hedgehog", "Fox"});
    Find(0);
    Find(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(controller->IsComplete());
    EXPECT_TRUE(mission->isCompleted);
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"Next"});
    // back() on an empty list is undefined, so the test stops here if no card was shown.
    ASSERT_FALSE(InfoCards().empty());
    EXPECT_EQ(InfoCards().back(), "Fox") << "the animal's card comes after the quest is handed on";
    EXPECT_EQ(CardsOf("Mission fact"), 0) << "the mission adds no card of its own quest";
}

TEST_F(AnimalMission, ChecksAfterTheEndNeitherRaiseNorGiveAgain) {
    BuildWith({"Hedgehog"});
    Find(0);
    ASSERT_EQ(completions, 1);
    QuestManager::Instance->RemoveQuest(*next);  // a stray second completion would now give "Later"

    controller->CheckMission();
    // Switching the object off and on makes the animal register a second time. The controller must
    // keep one entry for it and must not take the mission as newly completed.
    animals[0]->gameObject().SetActive(false);
    animals[0]->gameObject().SetActive(true);  // registers and checks again
    Seconds(0.2f);
    EXPECT_EQ(controller->animalMissions.size(), 1u) << "no duplicate entry";
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(QuestCards().empty());
    EXPECT_FALSE(later->isActive);
}

TEST_F(AnimalMission, ASecondControllerGivesWayToTheFirst) {
    BuildWith({});
    EXPECT_EQ(AnimalMissionController::instance.Get(), controller);
    GameObject& again = world.CreateObject("Another animal mission");
    again.AddComponent<AnimalMissionController>();
    // The surplus controller needs a frame to disappear; afterwards a search finds exactly one,
    // and the instance still names the first.
    Frames(1);
    EXPECT_EQ(AnimalMissionController::instance.Get(), controller);
    EXPECT_TRUE(world.FindObjectsOfType<AnimalMissionController>().size() == 1);
}

TEST(AnimalCard, FollowsTheLanguageWhileSubscribed) {
    filiz::testing::TestWords words(
        {{"tr", {{"garden.animals.fox.name", "Kızıl tilki"}, {"garden.animals.fox.fact", "Duyar."}}},
         {"en", {{"garden.animals.fox.name", "Red fox"}, {"garden.animals.fox.fact", "Hears."}}}});
    auto fox = AnimalInfoISO::FromKeys("garden.animals.fox");
    // A value set by hand stands until the card hears from the localization, so a card that never
    // subscribes keeps it.
    fox->AnimalName = "editor value";
    EXPECT_EQ(fox->InfoTitle(), "editor value") << "until the first notice";
    // Subscribing fills in the current language at once, without waiting for a change; after that,
    // each switch replaces the text.
    fox->SubscribeLocolizedChange();
    EXPECT_EQ(fox->InfoTitle(), "Kızıl tilki");
    EXPECT_EQ(fox->InfoDescription(), "Duyar.");
    Localization::Current().SetSelectedLocale("en");
    EXPECT_EQ(fox->InfoTitle(), "Red fox");
    fox->UnsubscribeLocalizedChange();
    Localization::Current().SetSelectedLocale("tr");
    EXPECT_EQ(fox->InfoTitle(), "Red fox") << "no longer listening";
}

}  // namespace
}  // namespace garden_test
