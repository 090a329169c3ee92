#pragma once

namespace engine {

class World;
struct Scene;

/// The parts of a physics step, in the order the frame runs them after the components' FixedUpdate.
enum class FixedPhase { RootMotion, Simulate, Triggers };

/// A service that the frame drives at fixed points: physics, animation, interface, sound, drawing. Made on first
/// use by `World::System<T>()`, so the scene model needs to know none of them.
class WorldSystem {
public:
    explicit WorldSystem(World& world) : world_(world) {}
    virtual ~WorldSystem() = default;
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

    /// Systems run their hooks in ascending order of this value.
    [[nodiscard]] virtual int Order() const { return 0; }

    virtual void BeginFrame() {}
    virtual void FixedStep(FixedPhase /*phase*/) {}
    virtual void PointerEvents() {}
    virtual void Animate() {}
    virtual void Draw() {}
    virtual void EndFrame() {}
    /// Told before the objects of a scene are disabled and destroyed.
    virtual void SceneUnloading(Scene& /*scene*/) {}

protected:
    [[nodiscard]] World& world() const { return world_; }

private:
    World& world_;
};

}  // namespace engine
