/*
 * Pins down the order in which a World wakes, starts, steps, disables and destroys components.
 * Most tests attach Recorder components, which append their name and the callback to a shared
 * trace, then compare that trace with an exact list. Creating or enabling things takes effect
 * inside the call, while Start and the end of a Destroy come with a later Step. The trace is
 * therefore often cleared between phases, so that each comparison sees one phase.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_test_util.h"

using namespace engine;
using engine::testing::AddScene;
using engine::testing::Recorder;
using Trace = std::vector<std::string>;

TEST(LifeCycle, SceneIsBuiltWholeThenWokenInHierarchyOrderThenStarted) {
    Trace trace;  // outlives the world, whose end is traced too
    World world;
    AddScene(world, "Level", [&](World& w) {
        GameObject& a = w.CreateObject("a");
        a.AddComponent<Recorder>(trace, "a1");
        GameObject& b = w.CreateObject("b");
        b.AddComponent<Recorder>(trace, "b");
        // A child made after its parent's sibling still wakes right after its parent.
        GameObject& child = w.CreateObject("a.child", &a.transform());
        child.AddComponent<Recorder>(trace, "child");
        // Added last of all, yet expected right after a1: waking goes object by object down the
        // hierarchy, whatever the order in which components were added.
        a.AddComponent<Recorder>(trace, "a2");
        EXPECT_TRUE(trace.empty()) << "nothing wakes while the scene is being built";
    });
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    EXPECT_EQ(trace, (Trace{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "child.Awake", "child.OnEnable",
                            "b.Awake", "b.OnEnable"}));
    trace.clear();
    // Start belongs to the first Step, not to the load. The recorders leave recordSteps off, so no
    // update callbacks mix into the trace.
    world.Step(0.016f);
    EXPECT_EQ(trace, (Trace{"a1.Start", "a2.Start", "child.Start", "b.Start"}));
}

TEST(LifeCycle, DisabledComponentWakesButStartsWhenFirstEnabledAndGetsNoStepBefore) {
    Trace trace;  // outlives the world, whose end is traced too
    World world;
    GameObject& o = world.CreateObject("o");
    auto& r = o.AddComponent<Recorder>(trace, "r");
    r.recordSteps = true;
    // In a live world AddComponent wakes the component at once; this drops those entries.
    trace.clear();
    r.SetEnabled(false);
    world.Step(0.02f);
    EXPECT_EQ(trace, (Trace{"r.OnDisable"}));
    trace.clear();
    r.SetEnabled(true);
    EXPECT_EQ(trace, (Trace{"r.OnEnable"}));
    trace.clear();
    world.Step(0.02f);
    // Enabling gave only OnEnable; the missed Start comes in the next Step, ahead of that frame's
    // first FixedUpdate.
    EXPECT_EQ(trace, (Trace{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));

    Trace t2;
    World second;
    GameObject& p = second.CreateObject("p");
    {
        // Holds waking back until the scope closes, so that q is already disabled by then. Without
        // it AddComponent would wake and enable q before SetEnabled could run.
        World::WakeScope scope(second);
        auto& q = p.AddComponent<Recorder>(t2, "q");
        q.SetEnabled(false);
    }
    EXPECT_EQ(t2, (Trace{"q.Awake"}));
}

TEST(LifeCycle, InactiveObjectWakesInsideTheCallThatFirstActivatesIt) {
    Trace trace;  // outlives the world, whose end is traced too
    World world;
    GameObject& parent = world.CreateObject("parent");
    // The parent is switched off before the child exists, so the child is inactive through its
    // parent though its own flag was never touched.
    parent.SetActive(false);
    GameObject& child = world.CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>(trace, "child");
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr) << "searches see active objects only";
    parent.SetActive(true);
    EXPECT_EQ(trace, (Trace{"child.Awake", "child.OnEnable"}));
    EXPECT_NE(world.FindObjectOfType<Recorder>(), nullptr);
    trace.clear();
    // A second round trip brings OnDisable and OnEnable but no Awake, which runs once in a
    // component's life.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(trace, (Trace{"child.OnDisable", "child.OnEnable"}));
}

TEST(LifeCycle, CopyOfTemplateWakesWholeInsideInstantiate) {
    Trace trace;  // outlives the world, whose end is traced too
    World world;
    // Starts at -1 to tell an Awake that never ran from one that saw no children (0).
    int seenChildren = -1;
    class Counter : public Component {
    public:
        int* out = nullptr;
        void Awake() override { *out = transform().childCount(); }
    };
    Template recipe("Card", [&](GameObject& root) {
        // Setting out after AddComponent works because waking is held back until the recipe has
        // finished; an earlier Awake would write through a null pointer.
        root.AddComponent<Counter>().out = &seenChildren;
        GameObject& label = root.world().CreateObject("Label", &root.transform());
        label.AddComponent<Recorder>(trace, "label");
    });
    GameObject& copy = world.Instantiate(recipe);
    EXPECT_EQ(seenChildren, 1) << "the root woke only after its children were made";
    EXPECT_EQ(trace, (Trace{"label.Awake", "label.OnEnable"}));
    EXPECT_EQ(copy.name, "Card(Clone)");
}

TEST(LifeCycle, DestroyIsAtTheEndOfTheFrameAndEmptiesHandles) {
    Trace trace;  // outlives the world, whose end is traced too
    World world;
    GameObject& o = world.CreateObject("o");
    o.AddComponent<Recorder>(trace, "o");
    GameObject& c = world.CreateObject("c", &o.transform());
    auto& cr = c.AddComponent<Recorder>(trace, "c");
    Ref<Recorder> handle(cr);
    Ref<GameObject> objectHandle(o);
    // Lets both recorders start now; otherwise their Start entries would turn up in the trace of
    // the destroying frame.
    world.Step(0.02f);
    trace.clear();
    world.Destroy(o);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    world.Step(0.02f);
    // The whole subtree is disabled, parent first, before any part of it is destroyed, so
    // OnDisable still finds its relatives in existence.
    EXPECT_EQ(trace, (Trace{"o.OnDisable", "c.OnDisable", "o.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(objectHandle);
    EXPECT_THROW((void)handle->enabled(), MissingReference);

    // A delayed destruction waits for game time.
    GameObject& later = world.CreateObject("later");
    Ref<GameObject> laterHandle(later);
    world.Destroy(later, 0.1f);
    world.Step(0.05f);
    EXPECT_TRUE(laterHandle);
    // 0.05 + 0.06 = 0.11 seconds of game time passes the 0.1 delay, whereas the first step reached
    // only half of it.
    world.Step(0.06f);
    EXPECT_FALSE(laterHandle);
}

TEST(LifeCycle, UsingAnEmptyHandleEndsThatStepWithAnErrorNamingObjectAndComponent) {
    class Follower : public Component {
    public:
        Ref<Transform> target;
        int updates = 0;
        void Update() override {
            // Counting before and after the access tells the outcomes apart: 1 means the update
            // was cut short at the empty handle, 2 that it ran through.
            ++updates;
            target->SetPosition({1, 0, 0});
            ++updates;  // not reached
        }
    };
    World world;
    LogCapture log;
    // This Follower keeps its empty target, so its Update throws. It is created first, so the
    // other one's full update also shows that the throw stopped neither the loop nor the frame.
    auto& f = world.CreateObject("Dog").AddComponent<Follower>();
    auto& other = world.CreateObject("Other").AddComponent<Follower>();
    GameObject& ball = world.CreateObject("Ball");
    other.target = ball.transform();
    world.Step(0.02f);
    EXPECT_EQ(f.updates, 1);
    EXPECT_EQ(other.updates, 2) << "the frame goes on for the others";
    EXPECT_TRUE(log.Contains("Follower on 'Dog'", LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(LifeCycle, FrameRunsItsPhasesInOrderAndCapsLongFrames) {
    Trace trace;  // outlives the world, whose end is traced too
    World world;
    auto& r = world.CreateObject("r").AddComponent<Recorder>(trace, "r");
    r.recordSteps = true;
    world.Step(0.02f);
    trace.clear();
    world.Step(0.045f);  // 0.045 + the earlier remainder: two physics steps
    EXPECT_EQ(trace, (Trace{"r.FixedUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    world.Step(5.0f);
    // The five-second frame is capped at a third of a second for game time, while the unscaled
    // value keeps the true length.
    EXPECT_FLOAT_EQ(world.time().deltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 5.0f);
    trace.clear();
    world.time().timeScale = 0;
    world.Step(0.02f);
    // With the time scale at 0 no game time passes, so physics stands still while Update and
    // LateUpdate go on.
    EXPECT_EQ(trace, (Trace{"r.Update", "r.LateUpdate"}));
}

TEST(LifeCycle, SearchesFollowHierarchyOrder) {
    Trace trace;  // outlives the world, whose end is traced too
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    b.AddComponent<Recorder>(trace, "b");
    GameObject& a1 = world.CreateObject("a1", &a.transform());
    a1.AddComponent<Recorder>(trace, "a1");
    a1.tag = "Player";
    auto all = world.FindObjectsOfType<Recorder>();
    ASSERT_EQ(all.size(), 2u);
    // a1 was created after b but sits under a, which precedes b, so it is found first.
    EXPECT_EQ(&all[0]->gameObject(), &a1);
    EXPECT_EQ(world.FindWithTag("Player"), &a1);
    EXPECT_EQ(world.Find("b"), &b);
    EXPECT_EQ(a.transform().Find("a1"), &a1.transform());
}
