/*
 * Owns objects, scenes, systems and scheduled work, and drives them one frame at a time from Step.
 * New components wake at once unless a WakeScope is open, which puts waking off until the
 * outermost scope closes; their Start waits for RunStarts. Destroy marks its target, and
 * DestroyPending frees it after drawing, with scene swaps coming later still. User code can add or
 * remove things during nearly any call, so loops run by index or over copies, and what must
 * outlast a call is kept as an ObjectId or Ref and resolved before use.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <future>
#include <optional>
#include <unordered_set>

#include "engine/core/allocator.h"
#include "engine/core/log.h"
#include "engine/storage/document_database.h"

namespace engine {

namespace {

// One entry of the scheduler. Routines, delayed calls and tweens share a single list, so they run
// in the order they were created, whatever their kind.
struct Task {
    enum class Kind { Routine, Invoke, Tween };
    Kind kind = Kind::Routine;
    unsigned long long id = 0;
    ObjectId owner;        ///< the component (routines, calls) or the target (tweens)
    ObjectId ownerObject;  ///< the component's object, for routines
    bool finished = false;
    // Routines.
    std::unique_ptr<RoutineState> state;
    // Declared after `state` and so destroyed before it: the coroutine's promise points into that
    // state.
    Routine routine;
    // A request to end. A routine that stops itself is still executing, so `finished` is set after
    // its resume returns.
    bool stopped = false;
    // Delayed calls.
    std::string method;
    // Game time of the next call; a `repeat` of zero or less means a single call.
    double due = 0;
    float repeat = -1;
    // Tweens.
    TweenSpec tween;
    float elapsed = 0;
    long long startFrame = 0;
};

struct Job {
    std::future<void> future;
    std::function<void()> done;
    // The frame the job began in; a deterministic world waits for the job in a later one.
    long long frame = 0;
};

struct PendingLoad {
    std::shared_ptr<AsyncOperation> op;
    const SceneDefinition* definition = nullptr;
    std::shared_ptr<LoadProgress> progress;
    // Shared with the worker, so its result still has a place to go if the load is dropped
    // meanwhile.
    std::shared_ptr<std::shared_ptr<void>> prepared;
    // Set by the job's `done` callback, not by the worker thread.
    bool ready = false;
};

}  // namespace

struct World::Impl {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;  // creation order; null where destroyed
    bool componentsHaveHoles = false;
    std::vector<Ref<Component>> startQueue;
    // Number of open WakeScopes; above zero, objects are put into pendingWake instead of being
    // woken.
    int wakeDepth = 0;
    std::vector<Ref<GameObject>> pendingWake;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems;
    std::vector<std::unique_ptr<Task>> tasks;
    // Task ids in the order their waits began. Ids are used because a task may be gone when its
    // turn comes.
    std::vector<unsigned long long> endOfFrame;
    unsigned long long nextTaskId = 1;
    // The task whose coroutine is executing, or 0 for none, which works because ids start at 1.
    unsigned long long running = 0;
    std::vector<ObjectId> pendingDestroy;
    // The second value is the game time at which the object or component is due.
    std::vector<std::pair<ObjectId, double>> delayedDestroy;
    std::vector<Job> jobs;
    // The number is the frame of the request; the function runs in a later one.
    std::vector<std::pair<long long, std::function<void()>>> nextFrame;
    std::vector<PendingLoad> loads;
    std::optional<std::string> blockingLoad;
    std::vector<Ref<Transform>> interpolated;
    unsigned nextSceneHandle = 1;
    /// A preparation begun ahead of its load, and the scene it is for.
    std::string aheadName;
    std::future<std::shared_ptr<void>> ahead;

    Task* FindTask(unsigned long long id) {
        for (auto& t : tasks)
            if (t->id == id) return t.get();
        return nullptr;
    }
};

World::World() : World(Options{}) {}

World::World(Options options) : options_(options), random_(options.seed), impl_(std::make_unique<Impl>()) {
    active_ = std::make_unique<Scene>();
    active_->name = "Untitled";
    active_->handle = impl_->nextSceneHandle++;
    persistent_ = std::make_unique<Scene>();
    persistent_->name = "DontDestroyOnLoad";
    persistent_->handle = impl_->nextSceneHandle++;
}

World::~World() {
    // Scenes go first, while systems and tasks still exist, because OnDisable and OnDestroy may
    // call on them.
    UnloadScene(*active_);
    UnloadScene(*persistent_);
    // Jobs are waited for, but their `done` callbacks are not run.
    for (Job& j : impl_->jobs) j.future.wait();
    impl_->tasks.clear();
    impl_->systems.clear();
}

// ---- objects ---------------------------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
    // The constructor is private, which rules out std::make_unique here.
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& o = *owned;
    o.slot_ = impl_->objects.size();
    impl_->objects.push_back(std::move(owned));
    Register(o.transform());
    // Marked as woken and started, so that Wake and QueueStart pass the transform over.
    o.transform().awoken_ = true;
    o.transform().started_ = true;
    if (parent) {
        o.scene_ = &parent->gameObject().scene();
        o.transform().parent_ = parent;
        parent->children_.push_back(&o.transform());
        o.transform().Changed();
        // Copied without RefreshActive, since there is no added component yet that would need to
        // hear of it.
        o.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        o.scene_ = active_.get();
        active_->roots.push_back(&o);
    }
    return o;
}

// Gives the component the last slot and wakes it at once, or leaves that to the open WakeScope. On
// an inactive object it stays asleep until the object is activated.
void World::Register(Component& c) {
    c.slot_ = impl_->components.size();
    impl_->components.push_back(&c);
    if (&c == &c.gameObject().transform()) return;
    GameObject& o = c.gameObject();
    if (impl_->wakeDepth > 0) {
        impl_->pendingWake.emplace_back(&o);
    } else if (o.activeInHierarchy()) {
        Wake(o);
    }
}

void World::Unregister(Component& c) {
    if (c.slot_ < impl_->components.size() && impl_->components[c.slot_] == &c) {
        // Leaves a hole instead of erasing, so that loops by index neither skip nor repeat a
        // component. Step closes the holes at its end.
        impl_->components[c.slot_] = nullptr;
        impl_->componentsHaveHoles = true;
    }
}

// Runs Awake and then OnEnable on one component before going on to the next, and queues Start for
// later. A disabled component still gets its Awake.
void World::Wake(GameObject& o) {
    // Index loop: a step may add components to this same object.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.awoken_ || c.destroying_) continue;
        // An earlier Awake may have hidden the object; the remaining components then wait for the
        // next activation.
        if (!o.activeInHierarchy()) return;
        // Set before the call, so that a nested Wake, as when Awake adds a component, does not run
        // this Awake twice.
        c.awoken_ = true;
        Guarded(c, "Awake", [&c] { c.Awake(); });
        // Checked again after Awake, which may have disabled the component, hidden the object or
        // asked for destruction.
        if (c.enabled_ && o.activeInHierarchy() && !c.enabledCalled_ && !c.destroying_) {
            c.enabledCalled_ = true;
            Guarded(c, "OnEnable", [&c] { c.OnEnable(); });
            QueueStart(c);
        }
    }
}

void World::Activated(GameObject& o) {
    // An object torn down is not woken or enabled again, even by an OnDisable of its own scene that shows it: it
    // would be destroyed enabled, still listed where its OnEnable put it.
    if (o.destroying_) return;
    if (impl_->wakeDepth > 0) {
        impl_->pendingWake.emplace_back(&o);
        return;
    }
    // The active state is part of the loop condition because an OnEnable may hide the object
    // again.
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroying_) continue;
        if (!c.awoken_) {
            Wake(o);
            return;
        }
        if (c.enabled_ && !c.enabledCalled_) {
            c.enabledCalled_ = true;
            Guarded(c, "OnEnable", [&c] { c.OnEnable(); });
            if (!c.started_) QueueStart(c);
        }
    }
}

// Ends the object's routines for good: showing it again does not resume them. Delayed calls and
// tweens carry on, since RunScheduled does not look at the active state.
void World::Deactivated(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        StopRoutines(c);
        // Pairs the calls: OnDisable runs just for a component whose OnEnable has run.
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
        }
    }
}

void World::QueueStart(Component& c) {
    // The flag keeps a component that is hidden and shown again before its Start from being queued
    // twice.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    impl_->startQueue.emplace_back(&c);
}

World::WakeScope::WakeScope(World& w) : world_(w) {
    ++w.impl_->wakeDepth;
}

// Wakes what was gathered while scopes were open, parents before children. Nested scopes return
// early, so a clone made inside another recipe wakes together with the outer one.
World::WakeScope::~WakeScope() {
    Impl& impl = *world_.impl_;
    // The depth is zero before any Awake runs, so components added from an Awake wake at once.
    if (--impl.wakeDepth > 0) return;
    // Wake in hierarchy order: walk down from the topmost pending objects, in the order they were made.
    std::vector<Ref<GameObject>> pending;
    pending.swap(impl.pendingWake);
    std::unordered_set<GameObject*> set;
    for (auto& r : pending)
        if (GameObject* o = r.Get()) set.insert(o);
    // Pending objects with no pending ancestor. For pending A, its child B and a separate C, this
    // becomes A and C; B is reached from A. An object is listed once, though each of its
    // components may have queued it.
    std::vector<GameObject*> tops;
    for (auto& r : pending) {
        GameObject* o = r.Get();
        if (!o || std::find(tops.begin(), tops.end(), o) != tops.end()) continue;
        bool covered = false;
        for (Transform* p = o->transform().parent(); p && !covered; p = p->parent())
            covered = set.count(&p->gameObject());
        if (!covered) tops.push_back(o);
    }
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (set.count(&o)) world_.Wake(o);
        // A copy, since an Awake may reparent or add children.
        const std::vector<Transform*> children = o.transform().children();
        for (Transform* c : children) visit(c->gameObject());
    };
    for (GameObject* o : tops) {
        Ref<GameObject> keep(o);
        if (keep) visit(*o);
    }
}

GameObject& World::Instantiate(const Template& recipe, Transform* parent) {
    WakeScope scope(*this);
    GameObject& o = CreateObject(recipe.name() + "(Clone)", parent);
    // Queued before the recipe runs, so the clone itself is the top of the walk even if just its
    // children get components.
    impl_->pendingWake.emplace_back(&o);
    recipe.Build(o);
    return o;
}

GameObject& World::Instantiate(const Template& recipe, Vec3 position, Quat rotation, Transform* parent) {
    WakeScope scope(*this);
    GameObject& o = CreateObject(recipe.name() + "(Clone)", parent);
    impl_->pendingWake.emplace_back(&o);
    recipe.Build(o);
    // Set after the recipe but before the scope closes, so Awake already sees the final pose.
    o.transform().SetPositionAndRotation(position, rotation);
    return o;
}

void World::Destroy(GameObject& object, float delay) {
    if (delay > 0) {
        // Measured in game time: asked for at 10 with a delay of 2, it goes in the first
        // DestroyPending at 12 or later, and a time scale of 0 holds it back.
        impl_->delayedDestroy.emplace_back(object.Id(), time_.time + delay);
        return;
    }
    if (object.destroying_) return;
    object.destroying_ = true;
    // The object stays in memory until DestroyPending, so code still running in this frame can go
    // on using it.
    impl_->pendingDestroy.push_back(object.Id());
}

void World::Destroy(Component& component, float delay) {
    if (&component == &component.gameObject().transform()) {
        LogError("{}: a transform cannot be destroyed on its own; destroy its object", component.DebugName());
        return;
    }
    if (delay > 0) {
        impl_->delayedDestroy.emplace_back(component.Id(), time_.time + delay);
        return;
    }
    if (component.destroying_) return;
    // From here on GetComponent and ForEachActiveComponent pass it over, while RunComponents keeps
    // stepping it until it is freed.
    component.destroying_ = true;
    impl_->pendingDestroy.push_back(component.Id());
}

// Changes the scene pointer through the whole subtree. The lists of roots are left to the caller.
void World::MoveToScene(GameObject& o, Scene& scene) {
    o.scene_ = &scene;
    for (Transform* c : o.transform().children()) MoveToScene(c->gameObject(), scene);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, because unloading a scene takes everything below its roots.
    GameObject& root = object.transform().root().gameObject();
    if (&root.scene() == persistent_.get()) return;
    std::erase(root.scene().roots, &root);
    persistent_->roots.push_back(&root);
    MoveToScene(root, *persistent_);
}

void World::SetInterpolated(Transform& t, bool on) {
    // Removes the transform before adding it, which prevents duplicates, and drops dead references
    // on the way.
    std::erase_if(impl_->interpolated, [&](const Ref<Transform>& r) { return r.Get() == &t || !r; });
    if (on) impl_->interpolated.emplace_back(&t);
}

// Goes through the active scene and then the persistent one, until `fn` returns false. The roots
// are copied, as `fn` may create or move objects.
void World::VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& fn) {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        const std::vector<GameObject*> roots = s->roots;
        for (GameObject* r : roots)
            if (!r->VisitTree(includeInactive, [&](const GameObject& o) { return fn(const_cast<GameObject&>(o)); }))
                return;
    }
}

// Returns the first match in hierarchy order; inactive objects are not searched.
GameObject* World::Find(std::string_view name) {
    GameObject* found = nullptr;
    VisitObjects(false, [&](GameObject& o) {
        if (o.name == name) found = &o;
        return !found;
    });
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitObjects(false, [&](GameObject& o) {
        if (o.tag == tag) found = &o;
        return !found;
    });
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    VisitObjects(false, [&](GameObject& o) {
        if (o.tag == tag) out.push_back(&o);
        return true;
    });
    return out;
}

void World::ReportFailure(const Component& c, const char* step, const std::exception& e) {
    LogError("{} ({}): {}", c.DebugName(), step, e.what());
}

// Returns a copy, so a system added during one of Step's loops cannot invalidate it and joins in
// from the next loop.
std::vector<WorldSystem*> World::Systems() const {
    std::vector<WorldSystem*> out;
    out.reserve(impl_->systems.size());
    for (const auto& [type, s] : impl_->systems) out.push_back(s.get());
    return out;
}

// ---- systems ---------------------------------------------------------------------------------------------------

WorldSystem* World::FindSystem(std::type_index type) {
    for (auto& [t, s] : impl_->systems)
        if (t == type) return s.get();
    return nullptr;
}

WorldSystem& World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    WorldSystem& s = *system;
    auto& list = impl_->systems;
    // Systems of equal order keep the order they were added in: a new 10 among 0, 10 and 20 goes
    // between the old 10 and the 20.
    auto at = std::upper_bound(list.begin(), list.end(), s.Order(),
                               [](int order, const auto& entry) { return order < entry.second->Order(); });
    list.insert(at, {type, std::move(system)});
    return s;
}

void World::ForEachActiveComponent(const std::function<void(Component&)>& fn) {
    // The count is taken once, so components added by `fn` are left for the next call.
    const size_t n = impl_->components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = impl_->components[i];
        if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy() && !c->destroying_) fn(*c);
    }
}

void World::CallOnGUI() {
    ForEachActiveComponent([this](Component& c) { Guarded(c, "OnGUI", [&c] { c.OnGUI(); }); });
}

// ---- scheduling ------------------------------------------------------------------------------------------------

static void LogRoutineFailure(const ObjectId owner, const std::exception_ptr& e) {
    Object* o = Object::Resolve(owner);
    const std::string who = o ? o->DebugName() : "a destroyed component";
    // Rethrowing is how the message is got out of an exception_ptr.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogError("{} (routine): {}", who, ex.what());
    }
}

static void NoteEndOfFrameWait(std::vector<unsigned long long>& queue, Task& t) {
    if (t.state->wait == WaitKind::EndOfFrame) queue.push_back(t.id);
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        LogError("{}: a routine cannot start while its object is inactive", owner.DebugName());
        return {};
    }
    // Awaiters read the clock of the world that runs them; several worlds may exist.
    detail::CurrentRoutineClock() = {time_.time, time_.realtimeSinceStartup, time_.frameCount};
    auto task = std::make_unique<Task>();
    task->kind = Task::Kind::Routine;
    task->id = impl_->nextTaskId++;
    task->owner = owner.Id();
    task->ownerObject = owner.gameObject().Id();
    task->state = std::make_unique<RoutineState>();
    task->routine = std::move(routine);
    // Must be linked before the first resume, because awaiters write their wait into this state
    // and do nothing without it.
    task->routine.GetHandle().promise().state = task->state.get();
    task->state->current = task->routine.GetHandle();
    // The task lives on the heap, so this reference survives the list growing when the routine
    // starts others.
    Task& t = *task;
    impl_->tasks.push_back(std::move(task));
    // Saved and restored because this call may itself come from a running routine.
    const unsigned long long outer = impl_->running;
    impl_->running = t.id;
    t.state->current.resume();
    impl_->running = outer;
    // Nothing is left to stop, so the caller gets an empty handle; a later sweep removes the task.
    if (t.state->done || t.stopped) {
        if (auto& e = t.routine.GetHandle().promise().exception) LogRoutineFailure(t.owner, e);
        t.finished = true;
        return {};
    }
    NoteEndOfFrameWait(impl_->endOfFrame, t);
    return {t.id};
}

void World::StopRoutine(RoutineHandle handle) {
    if (Task* t = impl_->FindTask(handle.id); t && t->kind == Task::Kind::Routine) {
        t->stopped = true;
        // A running routine cannot be finished here, as that would let its frame be freed under
        // it; whoever resumed it does so afterwards.
        if (impl_->running != t->id) t->finished = true;
    }
}

void World::StopRoutines(const Component& owner) {
    for (auto& t : impl_->tasks) {
        if (t->kind != Task::Kind::Routine || t->owner != owner.Id()) continue;
        t->stopped = true;
        if (impl_->running != t->id) t->finished = true;
    }
}

// Queues the tween without applying it. Its first step comes in the next RunScheduled, or a frame
// later if it was started from inside one.
TweenHandle World::StartTween(const Object& target, TweenSpec spec) {
    auto task = std::make_unique<Task>();
    task->kind = Task::Kind::Tween;
    task->id = impl_->nextTaskId++;
    task->owner = target.Id();
    task->tween = std::move(spec);
    task->startFrame = time_.frameCount;
    const TweenHandle h{task->id};
    impl_->tasks.push_back(std::move(task));
    return h;
}

void World::KillTween(TweenHandle handle) {
    // `onComplete` is not called for a killed tween.
    if (Task* t = impl_->FindTask(handle.id); t && t->kind == Task::Kind::Tween) t->finished = true;
}

void World::ScheduleInvoke(Component& owner, std::string method, float delay, float repeatRate) {
    // Checked now, so that a wrong name is reported where the call is scheduled.
    if (!owner.HasMethod(method)) {
        LogError("{} has no method '{}' that can be called by name; list it in ExposeMethods", owner.DebugName(),
                 method);
        return;
    }
    auto task = std::make_unique<Task>();
    task->kind = Task::Kind::Invoke;
    task->id = impl_->nextTaskId++;
    task->owner = owner.Id();
    task->method = std::move(method);
    // A negative delay counts as 0, and even 0 waits for RunScheduled instead of calling here.
    task->due = time_.time + std::max(0.0f, delay);
    task->repeat = repeatRate;
    impl_->tasks.push_back(std::move(task));
}

void World::CancelInvoke(const Component& owner, std::string_view method) {
    for (auto& t : impl_->tasks)
        if (t->kind == Task::Kind::Invoke && t->owner == owner.Id() && (method.empty() || t->method == method))
            t->finished = true;
}

bool World::IsInvoking(const Component& owner, std::string_view method) const {
    for (const auto& t : impl_->tasks)
        if (t->kind == Task::Kind::Invoke && !t->finished && t->owner == owner.Id() &&
            (method.empty() || t->method == method))
            return true;
    return false;
}

static bool RoutineIsDue(const RoutineState& s, const Time& time) {
    if (s.frame >= time.frameCount) return false;  // a wait never ends in the frame it began
    switch (s.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::EndOfFrame:
            // RunEndOfFrame resumes these, after drawing.
            return false;
        case WaitKind::GameSeconds:
            return time.time >= s.until;
        case WaitKind::RealSeconds:
            return time.realtimeSinceStartup >= s.until;
        case WaitKind::Until:
            // An empty condition counts as met, since calling an empty std::function would throw.
            return !s.predicate || s.predicate();
    }
    return false;
}

// Gives each task that existed at the start one turn. Finished tasks are just marked and are
// erased after the loop, so the indexes hold while tasks start or cancel others.
void World::RunScheduled() {
    detail::CurrentRoutineClock() = {time_.time, time_.realtimeSinceStartup, time_.frameCount};
    // Tasks added during the loop lie beyond this count and wait for the next frame.
    const size_t n = impl_->tasks.size();
    for (size_t i = 0; i < n; ++i) {
        Task& t = *impl_->tasks[i];
        if (t.finished) continue;
        switch (t.kind) {
            case Task::Kind::Routine: {
                if (t.stopped || !Object::Resolve(t.owner) || !Object::Resolve(t.ownerObject)) {
                    t.finished = true;
                    break;
                }
                bool due = false;
                // The condition of an Until is user code; one that throws ends its routine.
                try {
                    due = RoutineIsDue(*t.state, time_);
                } catch (const std::exception& e) {
                    LogRoutineFailure(t.owner, std::current_exception());
                    t.finished = true;
                    break;
                }
                if (!due) break;
                t.state->wait = WaitKind::None;
                // Releases what the condition captured before the routine goes on.
                t.state->predicate = nullptr;
                impl_->running = t.id;
                t.state->current.resume();
                impl_->running = 0;
                if (t.state->done) {
                    if (auto& e = t.routine.GetHandle().promise().exception) LogRoutineFailure(t.owner, e);
                    t.finished = true;
                } else if (t.stopped) {
                    t.finished = true;
                } else {
                    NoteEndOfFrameWait(impl_->endOfFrame, t);
                }
                break;
            }
            case Task::Kind::Invoke: {
                auto* c = static_cast<Component*>(Object::Resolve(t.owner));
                if (!c) {
                    t.finished = true;
                    break;
                }
                if (time_.time < t.due) break;
                // Moved on from the old due time, not from now, so the rhythm does not drift: due
                // at 5 with a repeat of 0.5 and called at 5.3, it is next due at 5.5. It is called
                // at most once a frame, so missed calls are made up in later frames. Done before
                // the call, so the method can still cancel itself.
                if (t.repeat > 0) {
                    t.due += t.repeat;
                } else {
                    t.finished = true;
                }
                c->CallMethod(t.method);
                break;
            }
            case Task::Kind::Tween: {
                if (!Object::Resolve(t.owner)) {
                    t.finished = true;
                    break;
                }
                t.elapsed += t.tween.unscaled ? time_.unscaledDeltaTime : time_.deltaTime;
                // With a delay of 1 and a duration of 2, an elapsed time of 2 gives 1 active
                // second and a fraction of 0.5.
                const float active = t.elapsed - t.tween.delay;
                if (active < 0) break;
                const float d = t.tween.duration;
                // A duration of zero or less goes straight to the end value and avoids a division
                // by zero.
                const float fraction = d <= 0 ? 1.0f : std::min(1.0f, active / d);
                try {
                    if (t.tween.apply) t.tween.apply(Evaluate(t.tween.ease, fraction));
                    if (fraction >= 1.0f) {
                        // Marked before `onComplete` runs, though the task stays in memory until
                        // the sweep below.
                        t.finished = true;
                        if (t.tween.onComplete) t.tween.onComplete();
                    }
                } catch (const std::exception& e) {
                    LogError("a tween of {}: {}",
                             Object::Resolve(t.owner) ? Object::Resolve(t.owner)->DebugName() : "?", e.what());
                    t.finished = true;
                }
                break;
            }
        }
    }
    std::erase_if(impl_->tasks, [](const auto& t) { return t->finished; });
}

void World::RunEndOfFrame() {
    detail::CurrentRoutineClock() = {time_.time, time_.realtimeSinceStartup, time_.frameCount};
    std::vector<unsigned long long> queue;
    // Swapped out first: a routine that waits for the end of the frame again enters the fresh list
    // and runs next frame.
    queue.swap(impl_->endOfFrame);
    for (unsigned long long id : queue) {
        Task* t = impl_->FindTask(id);
        // Drops entries whose routine has ended, been stopped or moved on to another wait since it
        // was listed.
        if (!t || t->finished || t->stopped || t->state->wait != WaitKind::EndOfFrame) continue;
        if (!Object::Resolve(t->owner) || !Object::Resolve(t->ownerObject)) {
            t->finished = true;
            continue;
        }
        t->state->wait = WaitKind::None;
        impl_->running = t->id;
        t->state->current.resume();
        impl_->running = 0;
        if (t->state->done) {
            if (auto& e = t->routine.GetHandle().promise().exception) LogRoutineFailure(t->owner, e);
            t->finished = true;
        } else if (t->stopped) {
            t->finished = true;
        } else {
            NoteEndOfFrameWait(impl_->endOfFrame, *t);
        }
    }
    std::erase_if(impl_->tasks, [](const auto& t) { return t->finished; });
}

// ---- the frame -------------------------------------------------------------------------------------------------

void World::RunStarts() {
    std::vector<Ref<Component>> queue;
    // Components queued by a Start go into the fresh list and get their own Start in the next
    // frame.
    queue.swap(impl_->startQueue);
    for (auto& r : queue) {
        Component* c = r.Get();
        if (!c || c->started_) continue;
        if (!c->isActiveAndEnabled() || c->destroying_) {
            // Kept for a later frame with startQueued_ still set, so activation does not add a
            // second entry.
            impl_->startQueue.push_back(r);
            continue;
        }
        // Set before the call; from here on the component takes part in the frame's steps.
        c->started_ = true;
        c->startQueued_ = false;
        Guarded(*c, "Start", [c] { c->Start(); });
    }
}

// Calls one step on each started, enabled and active component in creation order. The conditions
// are read just before each call, so a component disabled by an earlier one misses the step.
void World::RunComponents(void (Component::*step)(), const char* name) {
    const size_t n = impl_->components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = impl_->components[i];
        if (!c || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        Guarded(*c, name, [c, step] { (c->*step)(); });
    }
}

// Runs one frame. The order is a contract with components: Start comes before the first
// FixedUpdate or Update, routines run between Update and LateUpdate, and destruction and scene
// swaps wait until everything has been drawn.
void World::Step(float seconds) {
    Time& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = seconds;
    t.unscaledTime += seconds;
    t.realtimeSinceStartup += seconds;
    // A frame of 0.5 seconds at a time scale of 0.5 is first capped to 1/3, which gives a step of
    // about 0.167; the unscaled step stays 0.5.
    t.deltaTime = std::min(seconds, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    input_.BeginFrame(t.unscaledDeltaTime);
    for (WorldSystem* s : Systems()) s->BeginFrame();
    // Comes before PollLoads, because the callbacks run here mark loads as ready.
    PollBackground(false);
    // The database's operations end with the rest of the background work; a seeded run waits for those begun
    // earlier, as it does for its own jobs, so that it replays.
    if (options_.deterministic)
        Documents::Current().WaitAndDeliver();
    else
        Documents::Current().DeliverFinished();
    PollLoads();
    RunStarts();

    // Physics steps.
    fixedAccumulator_ += t.deltaTime;
    const float frameDelta = t.deltaTime;
    // With 0.05 seconds gathered and steps of 0.02, two steps run and 0.01 stays for later frames.
    // The small tolerance lets a sum that falls just short through rounding count as a full step.
    while (fixedAccumulator_ >= t.fixedDeltaTime - 1e-7) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.inFixedTimeStep = true;
        // Code that reads deltaTime during a physics step gets the fixed step; the frame's own
        // value is put back afterwards.
        t.deltaTime = t.fixedDeltaTime;
        for (auto& r : impl_->interpolated)
            if (Transform* tr = r.Get()) tr->CapturePhysicsPose(true);
        RunComponents(&Component::FixedUpdate, "FixedUpdate");
        for (FixedPhase phase : {FixedPhase::RootMotion, FixedPhase::Simulate, FixedPhase::Triggers})
            for (WorldSystem* s : Systems()) s->FixedStep(phase);
        // Captured after all phases, so the pose includes what simulation and triggers did.
        for (auto& r : impl_->interpolated)
            if (Transform* tr = r.Get()) tr->CapturePhysicsPose(false);
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedTimeStep = false;
        t.deltaTime = frameDelta;
    }
    // With 0.01 left of a 0.02 step, bodies are drawn halfway between their last two poses.
    t.fixedInterpolation = t.fixedDeltaTime > 0 ? static_cast<float>(fixedAccumulator_ / t.fixedDeltaTime) : 1.0f;

    for (WorldSystem* s : Systems()) s->PointerEvents();
    RunComponents(&Component::Update, "Update");
    RunScheduled();
    for (WorldSystem* s : Systems()) s->Animate();
    RunComponents(&Component::LateUpdate, "LateUpdate");
    for (WorldSystem* s : Systems()) s->Draw();
    RunEndOfFrame();
    for (WorldSystem* s : Systems()) s->EndFrame();
    DestroyPending();
    PollLoads();

    if (impl_->blockingLoad) {
        const std::string name = *impl_->blockingLoad;
        // Cleared before loading, so a LoadScene called while the new scene wakes is kept for the
        // next frame.
        impl_->blockingLoad.reset();
        LoadSceneNow(name);
    }
    for (size_t i = 0; i < impl_->loads.size(); ++i) {
        PendingLoad& l = impl_->loads[i];
        if (!l.ready || !l.op->allowSceneActivation) continue;
        // Taken out of the list before the swap, because building the scene may add or clear
        // loads.
        PendingLoad load = std::move(l);
        impl_->loads.erase(impl_->loads.begin() + static_cast<std::ptrdiff_t>(i));
        SwapScene(*load.definition, *load.prepared);
        load.op->progress_ = 1.0f;
        load.op->done_ = true;
        load.op->completed.Raise();
        // At most one staged load is swapped in per frame.
        break;
    }
    if (impl_->componentsHaveHoles) {
        auto& list = impl_->components;
        // No loop over components is running here, so the list can shrink. Slots are renumbered
        // because Unregister finds components by them: in [A, null, C], C moves from slot 2 to 1.
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->slot_ = i;
        impl_->componentsHaveHoles = false;
    }
}

// ---- destruction -----------------------------------------------------------------------------------------------

void World::DestroyPending() {
    for (auto it = impl_->delayedDestroy.begin(); it != impl_->delayedDestroy.end();) {
        if (time_.time >= it->second) {
            if (Object* o = Object::Resolve(it->first)) {
                if (auto* go = dynamic_cast<GameObject*>(o)) {
                    // Goes through Destroy, which ignores a target already marked; the loop below
                    // then frees it in this same call.
                    Destroy(*go);
                } else if (auto* c = dynamic_cast<Component*>(o)) {
                    Destroy(*c);
                }
            }
            it = impl_->delayedDestroy.erase(it);
        } else {
            ++it;
        }
    }
    // Repeats until nothing is left, because OnDisable and OnDestroy may destroy more.
    while (!impl_->pendingDestroy.empty()) {
        std::vector<ObjectId> pending;
        pending.swap(impl_->pendingDestroy);
        for (ObjectId id : pending) {
            Object* o = Object::Resolve(id);
            // Already gone, for example as a child of an object destroyed earlier in this list.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                GameObject& owner = c->gameObject();
                StopRoutines(*c);
                if (c->enabledCalled_) {
                    c->enabledCalled_ = false;
                    Guarded(*c, "OnDisable", [c] { c->OnDisable(); });
                }
                // A component that never woke gets no OnDestroy.
                if (c->awoken_) Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
                Unregister(*c);
                std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
            }
        }
    }
}

// Lists parents before their children, the order in which TearDown calls them.
static void CollectTree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children()) CollectTree(c->gameObject(), out);
}

void World::TearDown(const std::vector<GameObject*>& tree) {
    // Flagged before any callback runs, so that Activated ignores objects of this tree.
    for (GameObject* o : tree) o->destroying_ = true;
    // Every component is disabled before any is destroyed.
    for (GameObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            StopRoutines(c);
            if (c.enabledCalled_) {
                c.enabledCalled_ = false;
                Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
            }
        }
    for (GameObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            c.destroying_ = true;
            if (c.awoken_ && &c != &o->transform()) Guarded(c, "OnDestroy", [&c] { c.OnDestroy(); });
        }
}

void World::Free(const std::vector<GameObject*>& tree) {
    for (GameObject* o : tree) {
        for (auto& c : o->components_) Unregister(*c);
        // Read anew for each object, since earlier removals change slots. The last object fills
        // the gap: taking B from [A, B, C] leaves [A, C], with C now in slot 1.
        const size_t slot = o->slot_;
        auto& list = impl_->objects;
        if (slot != list.size() - 1) {
            std::swap(list[slot], list.back());
            list[slot]->slot_ = slot;
        }
        list.pop_back();
    }
}

void World::DestroyNow(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    TearDown(tree);
    // Unlinked after TearDown, so that callbacks could still reach the parent, and before Free, so
    // that no list keeps a dangling pointer.
    if (Transform* p = root.transform().parent()) {
        std::erase(p->children_, &root.transform());
    } else {
        std::erase(root.scene().roots, &root);
    }
    Free(tree);
}

void World::UnloadScene(Scene& scene) {
    // Systems are told first, while the scene's objects still exist.
    for (WorldSystem* s : Systems()) s->SceneUnloading(scene);
    std::vector<GameObject*> tree;
    for (GameObject* r : scene.roots) CollectTree(*r, tree);
    TearDown(tree);
    scene.roots.clear();
    Free(tree);
    // Frees the stopped routines now instead of at the next sweep, together with what their
    // coroutine frames hold.
    std::erase_if(impl_->tasks, [](const auto& t) { return t->kind == Task::Kind::Routine && t->stopped; });
}

// ---- scenes ----------------------------------------------------------------------------------------------------

void World::SwapScene(const SceneDefinition& def, const std::shared_ptr<void>& prepared) {
    // Must come before active_ is replaced, because the old objects point to that Scene.
    UnloadScene(*active_);
    active_ = std::make_unique<Scene>();
    active_->name = def.name;
    active_->path = def.Path();
    active_->buildIndex = catalog_.IndexOfPath(def.Path());
    active_->handle = impl_->nextSceneHandle++;
    {
        // This block ends before sceneLoaded is raised, so listeners find the new scene awake.
        // Start follows in the next RunStarts.
        WakeScope scope(*this);
        if (def.build) def.build(*this, prepared);
        for (GameObject* r : active_->roots) impl_->pendingWake.emplace_back(r);
        // Every object made by the build wakes, children included.
        std::vector<GameObject*> tree;
        for (GameObject* r : active_->roots) CollectTree(*r, tree);
        for (GameObject* o : tree) impl_->pendingWake.emplace_back(o);
    }
    // The old scene is gone and the new one built: what building it needed and no longer holds goes back.
    ReleaseFreeMemory();
    sceneLoaded.Raise(*active_);
}

// Prepares the scene on the calling thread, unless that was begun ahead, and swaps it in at once.
// An unknown name leaves the current scene as it is.
bool World::LoadSceneNow(std::string_view name) {
    const SceneDefinition* def = catalog_.Find(name);
    if (!def) {
        LogError("There is no scene named '{}'; the scenes are listed in the game's scene catalog", name);
        return false;
    }
    std::shared_ptr<void> prepared;
    if (impl_->ahead.valid() && impl_->aheadName == def->name) {
        // Waits if the preparation is still running and leaves the future empty, so a result is
        // used for one load.
        prepared = impl_->ahead.get();
    } else if (def->prepare) {
        LoadProgress progress;
        prepared = def->prepare(progress);
    }
    SwapScene(*def, prepared);
    return true;
}

void World::PrepareSceneAhead(std::string_view name) {
    const SceneDefinition* def = catalog_.Find(name);
    if (!def || !def->prepare) return;
    // One preparation is kept at a time; an earlier one is waited for and its result dropped.
    if (impl_->ahead.valid()) impl_->ahead.wait();
    impl_->aheadName = def->name;
    // A copy: the catalog may grow, and move its definitions, while the preparation runs.
    impl_->ahead = std::async(std::launch::async, [prepare = def->prepare] {
        LoadProgress progress;
        return prepare(progress);
    });
}

// Just records the request, so the calling code finishes its frame in the old scene. The swap
// comes at the end of Step, and a second request in the same frame replaces the first.
bool World::LoadScene(std::string_view name) {
    if (!catalog_.Find(name)) {
        LogError("There is no scene named '{}'; the scenes are listed in the game's scene catalog", name);
        return false;
    }
    // The workers of these loads run on, but their callbacks find no entry left to mark as ready.
    for (PendingLoad& l : impl_->loads) l.op->cancelled_ = true;
    impl_->loads.clear();
    impl_->blockingLoad = std::string(name);
    ++blockingLoadRequests_;
    return true;
}

std::shared_ptr<AsyncOperation> World::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    // Listeners run inside this call, while the operation completes in a later frame, which leaves
    // the caller time to subscribe to `completed`.
    unloadingUnusedAssets.Raise();
    // Nothing is held back for a collector, so the release is over by the next frame.
    impl_->nextFrame.emplace_back(time_.frameCount, [op] {
        op->progress_ = 1.0f;
        op->done_ = true;
        op->completed.Raise();
    });
    return op;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    const SceneDefinition* def = catalog_.Find(name);
    if (!def) return nullptr;
    PendingLoad load;
    load.op = std::make_shared<AsyncOperation>();
    load.definition = def;
    load.progress = std::make_shared<LoadProgress>();
    load.prepared = std::make_shared<std::shared_ptr<void>>();
    // Copied before `load` is moved into the list, for the two callbacks below.
    auto op = load.op;
    auto progress = load.progress;
    auto prepared = load.prepared;
    impl_->loads.push_back(std::move(load));
    // The worker writes just the progress and the prepared result; `ready` is set later from
    // PollBackground, so the list of loads needs no lock.
    RunInBackground(
        [def, progress, prepared] {
            if (def->prepare) *prepared = def->prepare(*progress);
            progress->Report(1.0f);
        },
        [this, op] {
            for (PendingLoad& l : impl_->loads)
                if (l.op == op) l.ready = true;
        });
    return op;
}

void World::PollLoads() {
    // A worker's 0.5 shows as 0.45. The cap keeps an unready load at 0.891 at most, so 0.9 means
    // that it is ready.
    for (PendingLoad& l : impl_->loads) l.op->progress_ = l.ready ? 0.9f : 0.9f * std::min(l.progress->Value(), 0.99f);
}

// Starts `work` on a thread of its own at once. `done` is called later from PollBackground, on the
// thread that runs Step.
void World::RunInBackground(std::function<void()> work, std::function<void()> done) {
    Job job;
    job.future = std::async(std::launch::async, std::move(work));
    job.done = std::move(done);
    job.frame = time_.frameCount;
    impl_->jobs.push_back(std::move(job));
}

size_t World::BackgroundWorkPending() const {
    return impl_->jobs.size();
}

void World::PollBackground(bool waitForAll) {
    std::vector<std::pair<long long, std::function<void()>>> due;
    for (auto it = impl_->nextFrame.begin(); it != impl_->nextFrame.end();) {
        // An entry made in frame 7 runs at the first poll of frame 8.
        if (it->first < time_.frameCount) {
            due.push_back(std::move(*it));
            it = impl_->nextFrame.erase(it);
        } else {
            ++it;
        }
    }
    // Run after the loop, because a callback may add entries to the list just walked.
    for (auto& [frame, fn] : due) fn();
    for (size_t i = 0; i < impl_->jobs.size();) {
        Job& j = impl_->jobs[i];
        // A deterministic world waits in frame 8 for a job begun in frame 7, so its result arrives
        // in the same frame on every run.
        const bool mustWait = waitForAll || (options_.deterministic && j.frame < time_.frameCount);
        if (mustWait) j.future.wait();
        if (j.future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        // Moved out and erased before `done` runs, since that may start more jobs and reallocate
        // the list. The index stays, as the next job has slid into its place.
        Job finished = std::move(j);
        impl_->jobs.erase(impl_->jobs.begin() + static_cast<std::ptrdiff_t>(i));
        try {
            finished.future.get();
        } catch (const std::exception& e) {
            LogError("Background work failed: {}", e.what());
        }
        // Also called after a failure, once the error has been logged.
        if (finished.done) finished.done();
    }
}

}  // namespace engine
