#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class GameObject;
class World;

/// A loaded scene: its name, its place in the build list and its top-level objects in hierarchy order.
struct Scene {
    std::string name;
    std::string path;  ///< "Scenes/" + name for scenes of the build list
    int buildIndex = -1;
    unsigned handle = 0;
    std::vector<GameObject*> roots;
    [[nodiscard]] int rootCount() const { return static_cast<int>(roots.size()); }
};

/// Progress of a scene's background preparation, 0 to 1, written from the worker.
class LoadProgress {
public:
    void Report(float fraction) { value_.store(fraction); }
    [[nodiscard]] float Value() const { return value_.load(); }

private:
    std::atomic<float> value_{0};
};

/// How a scene is made: `prepare` runs off the main thread (meshes, navigation) and hands its result to `build`,
/// which makes the objects on the main thread. The scene wakes only after `build` has returned.
struct SceneDefinition {
    std::string name;
    std::function<std::shared_ptr<void>(LoadProgress&)> prepare;
    std::function<void(World&, const std::shared_ptr<void>&)> build;
    [[nodiscard]] std::string Path() const { return "Scenes/" + name; }
};

/// The build's list of scenes, in order; the first is where the game begins.
class SceneCatalog {
public:
    void Add(SceneDefinition definition);
    [[nodiscard]] int Count() const { return static_cast<int>(scenes_.size()); }
    /// The build index of a scene path such as "Scenes/MainMenu", or -1.
    [[nodiscard]] int IndexOfPath(std::string_view path) const;
    [[nodiscard]] std::string PathAt(int index) const;
    [[nodiscard]] const SceneDefinition* Find(std::string_view name) const;

private:
    std::vector<SceneDefinition> scenes_;
};

/// A staged scene load: progress runs to 0.9 while the scene is prepared, and holds there until activation is
/// allowed; it is done once the new scene has been swapped in.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }
    /// A blocking load requested meanwhile replaced this one; it will never finish.
    [[nodiscard]] bool cancelled() const { return cancelled_; }
    Event<> completed;

private:
    friend class World;
    float progress_ = 0;
    bool done_ = false;
    bool cancelled_ = false;
};

}  // namespace engine
