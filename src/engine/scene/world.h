#pragma once
// The world runs frames over the loaded scenes. A frame is a function of the queued input events, the time step
// and the seeded random source; drawing only reads. Its order:
//   input and the ends of background work → starts that are due → physics steps of fixed length (components,
//   root motion, simulation, trigger contacts) → pointer events → frame steps → routines, delayed calls and
//   tweens in the order they began → animators → late steps → drawing and the overlay → end-of-frame routines →
//   pending destruction, and a scene swap when one is due.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/scene/world_system.h"

namespace engine {

class World {
public:
    struct Options {
        uint64_t seed = 1;
        /// Background work is awaited at the start of the frame after it began, so that a seed replays exactly.
        /// Off in the window, where it is polled.
        bool deterministic = true;
    };

    World();
    explicit World(Options options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] Time& time() { return time_; }
    [[nodiscard]] const Time& time() const { return time_; }
    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] Random& random() { return random_; }
    [[nodiscard]] SceneCatalog& catalog() { return catalog_; }

    /// Runs one frame that lasted `seconds` of real time.
    void Step(float seconds);

    // Objects.
    /// A new object in the active scene (or under `parent`). It wakes at once unless a scene or a copy is being
    /// built, in which case it wakes with the rest.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& recipe, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Transform* parent = nullptr);
    /// Marks the object (with its children) or component for destruction at the end of this frame, or after
    /// `delay` seconds of game time.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);
    /// Moves a root object into the scene that survives scene loads.
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitObjects(includeInactive, [&](GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        VisitObjects(includeInactive, [&](GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// The first active object with this name, in hierarchy order.
    [[nodiscard]] GameObject* Find(std::string_view name);
    [[nodiscard]] GameObject* FindWithTag(std::string_view tag);
    [[nodiscard]] std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// Visits the objects of every loaded scene in hierarchy order, the active scene first, until `fn` says stop.
    void VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& fn);

    // Scenes.
    [[nodiscard]] Scene& ActiveScene() { return *active_; }
    [[nodiscard]] Scene& PersistentScene() { return *persistent_; }
    /// Swaps to the named scene between this frame and the next; false when it is not in the catalog.
    /// Cancels a staged load that is under way.
    bool LoadScene(std::string_view name);
    /// How many blocking loads have been requested so far; a staged load that sees it move was replaced.
    [[nodiscard]] unsigned BlockingLoadRequests() const { return blockingLoadRequests_; }
    /// Drops what nothing refers to any more (systems listen); the operation is done in the next frame.
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    Event<> unloadingUnusedAssets;
    /// Starts a staged load; null when the name is not in the catalog.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    /// Makes the scene now, outside any frame: for the first scene and for tests.
    bool LoadSceneNow(std::string_view name);
    /// Begins the named scene's preparation off the main thread at once, so that the `LoadSceneNow` of it that
    /// follows waits only for what is left: the first scene's models are made while the window opens. The result
    /// is the same whenever it arrives. A name that is not in the catalog is ignored.
    void PrepareSceneAhead(std::string_view name);
    /// Raised after a new scene has woken.
    Event<Scene&> sceneLoaded;

    // Background work.
    /// Runs `work` off the main thread and `done` on it, in the first frame after `work` has finished (in a
    /// deterministic world: the frame after it began).
    void RunInBackground(std::function<void()> work, std::function<void()> done);
    /// How many pieces of background work have not yet had their `done` called.
    [[nodiscard]] size_t BackgroundWorkPending() const;

    // Services.
    template <class T>
    T& System() {
        if (WorldSystem* s = FindSystem(typeid(T))) return static_cast<T&>(*s);
        return static_cast<T&>(AddSystem(typeid(T), std::make_unique<T>(*this)));
    }
    template <class T>
    [[nodiscard]] T* FindSystem() {
        return static_cast<T*>(FindSystem(typeid(T)));
    }
    /// Calls `OnGUI` on every started, enabled component of an active object; the interface system calls this
    /// while it records the overlay.
    void CallOnGUI();
    /// Calls `fn` on every started, enabled component of an active object that is a T.
    template <class T>
    void ForEachActive(const std::function<void(T&)>& fn) {
        ForEachActiveComponent([&](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) fn(*t);
        });
    }

    // Scheduling, used by components.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component& owner);
    /// Starts a tween whose life is bound to `target`: it ends silently once the target is destroyed.
    TweenHandle StartTween(const Object& target, TweenSpec spec);
    void KillTween(TweenHandle handle);
    void ScheduleInvoke(Component& owner, std::string method, float delay, float repeatRate);
    void CancelInvoke(const Component& owner, std::string_view method);
    [[nodiscard]] bool IsInvoking(const Component& owner, std::string_view method) const;

    /// Runs `fn` on the component, turning a missing reference or another error into a console error that names
    /// the object and component, so that the frame goes on.
    template <class Fn>
    void Guarded(Component& c, const char* step, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportFailure(c, step, e);
        }
    }

    /// Objects being built wake together when the outermost scope ends.
    class WakeScope {
    public:
        explicit WakeScope(World& w);
        ~WakeScope();

    private:
        World& world_;
    };

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    struct Impl;

    static void ReportFailure(const Component& c, const char* step, const std::exception& e);
    /// The systems as they stand, so that one made by a hook does not disturb the loop over them.
    [[nodiscard]] std::vector<WorldSystem*> Systems() const;
    WorldSystem* FindSystem(std::type_index type);
    WorldSystem& AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    void ForEachActiveComponent(const std::function<void(Component&)>& fn);
    void Register(Component& c);
    void Unregister(Component& c);
    void ObjectCreated(GameObject& o);
    void Wake(GameObject& o);
    void Activated(GameObject& o);
    void Deactivated(GameObject& o);
    void QueueStart(Component& c);
    void RunStarts();
    void RunComponents(void (Component::*step)(), const char* name);
    void RunScheduled();
    void RunEndOfFrame();
    void DestroyPending();
    void DestroyNow(GameObject& o);
    void TearDown(const std::vector<GameObject*>& tree);
    void Free(const std::vector<GameObject*>& tree);
    void SwapScene(const SceneDefinition& def, const std::shared_ptr<void>& prepared);
    void UnloadScene(Scene& scene);
    void PollBackground(bool waitForAll);
    void PollLoads();
    void MoveToScene(GameObject& o, Scene& scene);
    void SetInterpolated(Transform& t, bool on);

    Options options_;
    Time time_;
    Input input_;
    Random random_;
    SceneCatalog catalog_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    double fixedAccumulator_ = 0;
    unsigned blockingLoadRequests_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
