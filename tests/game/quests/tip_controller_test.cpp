/*
 * Runs TipController against a giver that counts its calls, mostly stepping the world by fixed
 * frames. Build() makes both objects and the condition lists inside one wake scope, so the
 * controller wakes with its list complete and, with StartOnPlay, begins by itself; otherwise a
 * test calls StartTip(). The conditions of an entry are then walked in order until the giver is
 * asked to show its tip, and the tests read the outcome from the counters, IsMonitoring() and the
 * log. Tests that expect messages open their LogCapture before the step that causes them.
 */
#include "game/quests/tip_controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/quests/tip_giver.h"

using namespace engine;
using namespace filiz;

namespace {

/// A giver that counts what it is told, with questions a condition can wait on.
class CountingGiver : public Component, public ITipGiver, public IFlagMethods {
public:
    // Backs CanGiveTip(); a test turns it off midway to withdraw the wish for a tip.
    bool wanted = true;
    bool ready = false;
    bool failToShow = false;
    bool failToCancel = false;
    int given = 0;
    int cancelled = 0;

    [[nodiscard]] bool CanGiveTip() const override { return wanted; }
    void SetCanGiveTip(bool canGive) override { wanted = canGive; }
    void GiveTip() override {
        // Throws before counting, so `given` holds only the tips that were really shown.
        if (failToShow) throw std::runtime_error("arrow missing");
        ++given;
    }
    void CancelTip() override {
        // Counts before throwing, so a withdrawal that fails is still seen as attempted.
        ++cancelled;
        if (failToCancel) throw std::runtime_error("arrow gone");
    }
    [[nodiscard]] GameObject* ReturnMyObject() override { return &gameObject(); }

    void ListFlagMethods(FlagMethodList& methods) override {
        methods.Add("IsReady", [this] { return ready; });
        // The return type is spelled out because a body that only throws would be deduced as void,
        // not as a question.
        methods.Add("Breaks", []() -> bool { throw std::runtime_error("no bowl"); });
    }

protected:
    // Callable by name, but not a question: a condition cannot wait on it.
    void ExposeMethods(MethodList& methods) override {
        methods.Add("Reset", [this] { ready = false; });
    }
};

// A default entry. It still holds the tip back for one frame, unlike a delay of 0 or a question
// that is already true.
ConditionEntry Immediately() {
    return {};
}
ConditionEntry Delay(float seconds) {
    ConditionEntry c;
    c.Type = ConditionType::WaitForDelay;
    c.Delay = seconds;
    return c;
}
// `target` may be null: the lists are written before the giver exists, and the tests put it in
// afterwards.
ConditionEntry WaitFor(Component* target, std::string method) {
    ConditionEntry c;
    c.Type = ConditionType::WaitForFunction;
    c.WaitTarget = target;
    c.WaitMethodName = std::move(method);
    return c;
}

// 50 frames make one second, so a delay of 1.0 is due after about 50 calls of Step().
constexpr float kFrame = 0.02f;

struct TipFixture : ::testing::Test {
    World world;
    CountingGiver* giver = nullptr;
    TipController* controller = nullptr;

    /// A giver named "Bowl" and a controller whose entries name it with these condition lists.
    void Build(std::vector<std::vector<ConditionEntry>> lists, StartType start = StartType::StartOnPlay) {
        // Holds waking back until Build() returns. Without it the controller could start before
        // `startType` and the tips are set.
        World::WakeScope building(world);
        giver = &world.CreateObject("Bowl").AddComponent<CountingGiver>();
        controller = &world.CreateObject("Tips").AddComponent<TipController>();
        controller->startType = start;
        for (auto& conditions : lists) {
            auto entry = std::make_shared<TipSerialize>();
            entry->TipBehavior = giver;
            for (ConditionEntry& c : conditions) {
                // A wait with no method name keeps its null target, so that a list can also hold a
                // wholly unset condition.
                if (c.Type == ConditionType::WaitForFunction && !c.WaitTarget && !c.WaitMethodName.empty())
                    c.WaitTarget = giver;
            }
            entry->Conditions = std::move(conditions);
            controller->MyTips.push_back(entry);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // `i` is the entry's place in the lists given to Build(), and must exist there.
    [[nodiscard]] bool Monitoring(size_t i = 0) const { return controller->IsMonitoring(*controller->MyTips[i]); }
};

}  // namespace

TEST_F(TipFixture, ConditionsWalkInOrderFrameByFrameAndThenTheTipIsGiven) {
    Build({{Immediately(), WaitFor(nullptr, "IsReady"), Delay(1.0f)}});
    EXPECT_TRUE(Monitoring());
    Frames(30);
    EXPECT_EQ(giver->given, 0);  // still asking whether the bowl is ready

    giver->ready = true;
    Frames(1);  // the question is answered and the delay begins in the same frame
    // Even with the frame that began the delay this is 49 frames, or 0.98 s, just short of the 1 s
    // asked for. The three frames after it carry the time past one second.
    Frames(48);
    EXPECT_EQ(giver->given, 0);
    Frames(3);
    EXPECT_EQ(giver->given, 1);
    EXPECT_FALSE(Monitoring());
    // Two more seconds show that a finished list is not walked again.
    Frames(100);
    EXPECT_EQ(giver->given, 1);
}

TEST_F(TipFixture, QuickConditionsPassAtOnceOrInOneFrame) {
    // No conditions: given inside the start itself. A passing question and a delay of 0 or less: the same frame.
    Build({{}, {WaitFor(nullptr, "IsReady"), Delay(0), Delay(-1)}, {Immediately()}}, StartType::None);
    // Nothing has started yet because of StartType::None, so the answer is in place before the
    // single start that covers all three entries.
    giver->ready = true;
    controller->StartTip(giver);
    // The first two entries are finished inside StartTip() itself; the third waits for its one
    // frame, which brings the count to 3.
    EXPECT_EQ(giver->given, 2);
    EXPECT_FALSE(Monitoring(0));
    EXPECT_FALSE(Monitoring(1));
    EXPECT_TRUE(Monitoring(2));
    Frames(1);
    EXPECT_EQ(giver->given, 3);
}

TEST_F(TipFixture, ATipNoLongerWantedIsNotGiven) {
    struct Case {
        const char* name;
        std::vector<ConditionEntry> conditions;
        bool unwantedFromTheStart;
    };
    const Case cases[] = {
        {"during a delay", {Delay(3)}, false},
        {"while a question is asked", {WaitFor(nullptr, "IsReady")}, false},
        {"at the end of the list", {Immediately()}, true},
        {"with no conditions", {}, true},
    };
    // Makes the giver and an empty controller; each case then puts in its own single entry.
    Build({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The conditions are copied from the constant table, so that the target can be filled in
        // on the copy.
        auto entry = std::make_shared<TipSerialize>(TipSerialize{giver, c.conditions});
        for (ConditionEntry& condition : entry->Conditions)
            if (condition.Type == ConditionType::WaitForFunction) condition.WaitTarget = giver;
        controller->MyTips = {entry};
        giver->given = 0;
        giver->SetCanGiveTip(!c.unwantedFromTheStart);
        controller->StartTip(giver);
        // Half a second in, the delay of 3 s is still running and the question is still
        // unanswered, so both are interrupted midway. The 200 frames after the withdrawal are 4 s,
        // enough for that delay to have run out if it still counted.
        Frames(25);
        giver->SetCanGiveTip(false);
        Frames(200);
        EXPECT_EQ(giver->given, 0);
        // The entry must also have stopped being watched, not merely have failed to give its tip.
        EXPECT_FALSE(Monitoring());
    }
}

TEST_F(TipFixture, ABadConditionAbortsItsOwnEntryOnlyAndSaysWhy) {
    struct Case {
        ConditionEntry condition;
        LogLevel level;
        const char* message;
    };
    ConditionEntry unknown;
    // A value the controller does not know, to reach its branch for unknown types.
    unknown.Type = static_cast<ConditionType>(7);
    ConditionEntry noTarget = WaitFor(nullptr, "IsReady");
    // The names must match exactly, so "isready" does not find "IsReady". "Reset" exists but is
    // exposed as an ordinary method, not listed as a question. A question that throws is an error
    // carrying the exception's text, while the others are warnings.
    const Case cases[] = {
        {WaitFor(nullptr, "Missing"), LogLevel::Warning,
         "WaitForFunction condition invalid on 'Bowl' (index 1). Aborting tip."},
        {WaitFor(nullptr, "isready"), LogLevel::Warning, "condition invalid on 'Bowl' (index 1)"},
        {WaitFor(nullptr, "Reset"), LogLevel::Warning, "condition invalid on 'Bowl' (index 1)"},
        {WaitFor(nullptr, ""), LogLevel::Warning, "condition invalid on 'Bowl' (index 1)"},
        {unknown, LogLevel::Warning, "Unknown condition type on 'Bowl' (index 1). Treating as failed."},
        {WaitFor(nullptr, "Breaks"), LogLevel::Error, "WaitForFunction invoke error on 'Bowl': no bowl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        World w;
        // Kept in an optional so that the test decides when waking happens, with reset(), instead
        // of at the end of the block.
        std::optional<World::WakeScope> building(w);
        auto& bowl = w.CreateObject("Bowl").AddComponent<CountingGiver>();
        auto& tips = w.CreateObject("Tips").AddComponent<TipController>();
        ConditionEntry condition = c.condition;
        if (condition.Type == ConditionType::WaitForFunction && !condition.WaitMethodName.empty())
            condition.WaitTarget = bowl;
        // The bad condition comes second, after one that passes, which is why the messages speak
        // of index 1.
        auto bad = std::make_shared<TipSerialize>(TipSerialize{bowl, {Immediately(), condition}});
        auto good = std::make_shared<TipSerialize>(TipSerialize{bowl, {Immediately()}});
        tips.MyTips = {bad, good};
        // Opened before the scope is released, so that what is logged during waking is caught too.
        LogCapture log;
        building.reset();
        for (int i = 0; i < 5; ++i) w.Step(kFrame);
        EXPECT_TRUE(log.Contains(c.message, c.level));
        EXPECT_FALSE(tips.IsMonitoring(*bad));
        // Both entries name the same giver, so waking starts it twice, yet the good entry is still
        // waiting for its frame when it is restarted and gives one tip, not two.
        EXPECT_EQ(bowl.given, 1) << "the other entry is not disturbed";
    }
}

TEST_F(TipFixture, StartingAgainRestartsFromTheFirstCondition) {
    Build({{Delay(1.0f)}});
    Frames(30);
    controller->StartTip(giver);
    // 30 frames before the restart and 45 after it make 1.5 s in all, but only 0.9 s of the new
    // delay. Ten more reach 1.1 s, and the count of 1 shows that the first walk did not give a tip
    // as well.
    Frames(45);
    EXPECT_EQ(giver->given, 0) << "a second of game time had passed since the first start";
    Frames(10);
    EXPECT_EQ(giver->given, 1);
}

TEST_F(TipFixture, CancellingStopsEveryEntryOfTheGiverAndWithdrawsOncePerEntry) {
    Build({{Delay(1.0f)}, {Delay(2.0f)}});
    Frames(10);
    // The first withdrawal throws, so reaching 2 below shows that the second entry is still
    // handled.
    giver->failToCancel = true;
    LogCapture log;
    controller->CancelTip(giver);
    EXPECT_EQ(giver->cancelled, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("CancelTip exception: arrow gone", LogLevel::Error));
    EXPECT_FALSE(Monitoring(0));
    EXPECT_FALSE(Monitoring(1));
    // Three seconds, past both delays, so an entry left running would have given its tip by now.
    Frames(150);
    EXPECT_EQ(giver->given, 0);

    controller->CancelTip(nullptr);  // silently nothing
    EXPECT_EQ(giver->cancelled, 2);
}

TEST_F(TipFixture, EnablingStartsEachGiverOncePerEntryAndReportsBadEntries) {
    LogCapture log;
    {
        World::WakeScope building(world);
        giver = &world.CreateObject("Bowl").AddComponent<CountingGiver>();
        GameObject& plain = world.CreateObject("Plain");
        plain.AddComponent<TipController>();  // a component that gives no tip
        controller = &world.CreateObject("Tips").AddComponent<TipController>();
        // Two usable entries stand around the faulty ones: a null entry, one with no behaviour,
        // and at the end one whose component is no tip giver. The second usable entry shows that a
        // faulty one does not stop the walk.
        controller->MyTips = {std::make_shared<TipSerialize>(TipSerialize{giver, {}}), nullptr,
                              std::make_shared<TipSerialize>(), std::make_shared<TipSerialize>(TipSerialize{giver, {}}),
                              std::make_shared<TipSerialize>(TipSerialize{plain.GetComponent<TipController>(), {}})};
    }
    // Each of the two entries starts the giver, and each start gives both entries' tips.
    EXPECT_EQ(giver->given, 4);
    EXPECT_TRUE(log.Contains("MyTips içinde null eleman var.", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("TipSerialize içinde TipBehavior atanmamış bir eleman var.", LogLevel::Warning));
    EXPECT_TRUE(
        log.Contains("Tip Bulunamadı: 'Plain' üzerindeki 'TipController' componentu ITipGiver implement "
                     "etmiyor.",
                     LogLevel::Error));
    EXPECT_TRUE(log.Contains("Current Object: Bowl", LogLevel::Info));

    // A failing giver is reported and the game goes on; a bare tip base cannot show anything.
    giver->failToShow = true;
    controller->StartTip(giver);
    EXPECT_TRUE(log.Contains("GiveTip hata: arrow missing", LogLevel::Error));

    auto& bare = world.CreateObject("Bare").AddComponent<TipBase>();
    bare.SetCanGiveTip(true);
    controller->MyTips = {std::make_shared<TipSerialize>(TipSerialize{bare, {}})};
    // Cleared so that the count below covers this one start and not the errors provoked above.
    log.Clear();
    controller->StartTip(&bare);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(bare.ReturnMyObject(), &bare.gameObject());
}

TEST_F(TipFixture, WithStartTypeNoneNothingStartsUntilAsked) {
    // The list has no conditions, so with StartOnPlay its tip would be given on waking; a count of
    // 0 after five frames is therefore due to the start type.
    Build({{}}, StartType::None);
    Frames(5);
    EXPECT_EQ(giver->given, 0);
    controller->StartTip(giver);
    EXPECT_EQ(giver->given, 1);
}
