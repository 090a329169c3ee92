/*
 * Checks work that stretches over several frames: coroutine routines, delayed calls by name,
 * tweens, and the events that components listen to. Runner supplies small routines that write a
 * mark to the trace around each wait, and RoutineFixture gives each test a fresh world with one
 * Runner in it. A test starts something, advances the world by Step and reads how far the trace
 * has come. Much of it concerns lifetime, meaning what ends when an object is deactivated or
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/scene_test_util.h"

using namespace engine;
using Trace = std::vector<std::string>;

namespace {

class Runner : public Component {
public:
    Trace* trace = nullptr;

    // The name is taken by value because the coroutine frame keeps its own copy across waits; a
    // reference to the caller's temporary would dangle after the first one.
    Routine Steps(std::string name) {
        trace->push_back(name + ":1");
        co_await NextFrame();
        trace->push_back(name + ":2");
        co_await Seconds(0.1f);
        trace->push_back(name + ":3");
    }
    Routine Inner() {
        trace->push_back("inner:a");
        co_await NextFrame();
        trace->push_back("inner:b");
    }
    Routine Outer() {
        trace->push_back("outer:a");
        // Inner's first part runs at once, and when Inner ends Outer goes on in that same frame,
        // so nesting costs no extra frame.
        co_await Inner();
        trace->push_back("outer:b");
    }
    Routine AtEnd(std::string name, int times) {
        for (int i = 0; i < times; ++i) {
            co_await EndOfFrame();
            trace->push_back(name + std::to_string(world().time().frameCount));
        }
    }
    Routine DeactivatesItself() {
        trace->push_back("self:before");
        // Deactivation ends the routine, but a coroutine can only be stopped where it is
        // suspended, so the current stretch still runs to the next co_await.
        gameObject().SetActive(false);
        trace->push_back("self:after");  // runs on to the next wait
        co_await NextFrame();
        trace->push_back("self:never");
    }
    void Ping() { trace->push_back("ping"); }

protected:
    void ExposeMethods(MethodList& m) override {
        // Invoke looks methods up by string, so a method has to be listed here under its name
        // before a delayed call can reach it.
        m.Add("Ping", [this] { Ping(); });
    }
};

struct RoutineFixture : ::testing::Test {
    Trace trace;  // outlives the world, whose end is traced too
    World world;
    // Members are initialised in declaration order, so trace and world must stand above runner.
    // The explicit return type matters too: without it the lambda would return a Runner by value,
    // which the reference could not bind to.
    Runner& runner = [this]() -> Runner& {
        auto& r = world.CreateObject("runner").AddComponent<Runner>();
        r.trace = &trace;
        return r;
    }();
};

}  // namespace

TEST_F(RoutineFixture, FirstStepRunsInsideTheCallAndWaitsEndInLaterFrames) {
    runner.StartRoutine(runner.Steps("r"));
    EXPECT_EQ(trace, (Trace{"r:1"}));
    world.Step(0.05f);
    EXPECT_EQ(trace, (Trace{"r:1", "r:2"}));
    world.Step(0.05f);
    EXPECT_EQ(trace.size(), 2u) << "0.05 of the 0.1 seconds";
    world.Step(0.05f);
    // The 0.1 seconds begin in the first step, when r:2 is written, so that step does not count
    // towards them; the second and third make up 0.05 + 0.05.
    EXPECT_EQ(trace.back(), "r:3");
}

TEST_F(RoutineFixture, NestedRoutineRunsAsPartOfItsCaller) {
    runner.StartRoutine(runner.Outer());
    EXPECT_EQ(trace, (Trace{"outer:a", "inner:a"}));
    world.Step(0.02f);
    EXPECT_EQ(trace, (Trace{"outer:a", "inner:a", "inner:b", "outer:b"}));
}

TEST_F(RoutineFixture, EndsOnDeactivationNotOnDisable) {
    runner.StartRoutine(runner.Steps("r"));
    runner.SetEnabled(false);
    world.Step(0.02f);
    EXPECT_EQ(trace.back(), "r:2") << "a disabled component's routine runs on";
    runner.gameObject().SetActive(false);
    runner.gameObject().SetActive(true);
    // 0.2 seconds would have satisfied the pending 0.1 second wait, so the missing r:3 shows that
    // switching the object back on does not revive its routines.
    world.Step(0.2f);
    EXPECT_EQ(trace.back(), "r:2");

    trace.clear();
    runner.StartRoutine(runner.DeactivatesItself());
    EXPECT_EQ(trace, (Trace{"self:before", "self:after"}));
    runner.gameObject().SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(trace.back(), "self:after");
}

TEST_F(RoutineFixture, EndOfFrameResumesInOrderOfWaitingAndAWaitBegunThereEndsNextFrame) {
    runner.StartRoutine(runner.AtEnd("b", 2));
    runner.StartRoutine(runner.AtEnd("a", 2));
    world.Step(0.02f);
    world.Step(0.02f);
    // Were a wait begun at the end of a frame served in that same frame, b would write b1 twice
    // before a had its turn.
    EXPECT_EQ(trace, (Trace{"b1", "a1", "b2", "a2"}));
}

TEST_F(RoutineFixture, DelayedCallsOutliveDeactivationButNotDestruction) {
    runner.Invoke("Ping", 0.05f);
    runner.gameObject().SetActive(false);
    world.Step(0.06f);
    EXPECT_EQ(trace, (Trace{"ping"}));
    runner.gameObject().SetActive(true);
    runner.Invoke("Ping", 0.05f);
    EXPECT_TRUE(runner.IsInvoking("Ping"));
    world.Destroy(runner.gameObject());
    // This short step completes the destruction before the call's 0.05 seconds are up; the next
    // one passes that time and must add no second ping.
    world.Step(0.01f);
    world.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"ping"}));

    LogCapture log;
    auto& other = world.CreateObject("x").AddComponent<Runner>();
    other.Invoke("Missing", 0);
    EXPECT_TRUE(log.Contains("no method 'Missing'", LogLevel::Error));
}

TEST_F(RoutineFixture, TweenEndsSilentlyWithItsTarget) {
    GameObject& box = world.CreateObject("box");
    Ref<Transform> t(box.transform());
    int completed = 0;
    world.StartTween(box, {.duration = 0.1f,
                           .apply =
                               [t](float f) {
                                   t->SetPosition({f, 0, 0});
                               },
                           .onComplete = [&] { ++completed; }});
    world.Step(0.05f);
    EXPECT_NEAR(box.transform().position().x, 0.5f, 1e-4f);
    world.Step(0.05f);
    // The fraction reaches exactly 1 on the last call, 0.05 + 0.05 of 0.1 seconds, so the target
    // lands on its end value before completion is reported.
    EXPECT_FLOAT_EQ(box.transform().position().x, 1.0f);
    EXPECT_EQ(completed, 1);

    LogCapture log;
    GameObject& gone = world.CreateObject("gone");
    Ref<Transform> g(gone.transform());
    world.StartTween(gone, {.duration = 1,
                            .apply =
                                [g](float f) {
                                    g->SetPosition({f, 0, 0});
                                },
                            .onComplete = [&] { ++completed; }});
    world.Destroy(gone);
    world.Step(0.5f);
    // Together the steps cover 1.1 of the tween's 1 second, so a tween still alive would have
    // completed or logged an error for its empty handle.
    world.Step(0.6f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(Events, ListenersMayJoinAndLeaveWhileRaisedAndOwnersBoundListenersAreForgotten) {
    Event<int> e;
    Trace trace;
    // Declared ahead of first so that first's listener can capture it by reference; it is filled
    // in before the event is raised.
    Connection second;
    Connection first = e.Connect([&](int v) {
        trace.push_back("first" + std::to_string(v));
        second.Disconnect();
        e.ConnectForever([&](int w) { trace.push_back("late" + std::to_string(w)); });
    });
    second = e.Connect([&](int v) { trace.push_back("second" + std::to_string(v)); });
    e.Raise(1);
    // Second left before its turn and is skipped, while the listener that joined during the raise
    // has to wait for the next one.
    EXPECT_EQ(trace, (Trace{"first1"}));
    // Without this, the first listener would run again and add another late listener on the next
    // raise.
    first.Disconnect();
    e.Raise(2);
    EXPECT_EQ(trace, (Trace{"first1", "late2"}));

    World world;
    Event<> ping;
    int heard = 0;
    GameObject& owner = world.CreateObject("owner");
    ping.Connect(owner, [&] { ++heard; });
    ping.Raise();
    world.Destroy(owner);
    // Destroy takes effect at the end of a frame, and with it goes the listener bound to the
    // owner.
    world.Step(0.02f);
    ping.Raise();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ping.ListenerCount(), 0u);
    {
        Connection scoped = ping.Connect([&] { ++heard; });
        ping.Raise();
    }
    ping.Raise();
    EXPECT_EQ(heard, 2) << "a connection disconnects itself when it goes";
}
