#pragma once
// Water, fire, smoke and dust: small camera-facing dots born from a shape and moved each frame.
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/canvas_draw.h"
#include "engine/scene/component.h"

namespace engine {

/// A looping (or one-shot) emitter, simulated in its Update from the world's random source, so a seed replays it.
/// Particles live in world space: moving the emitter leaves its older particles behind.
class ParticleSystem : public Component {
public:
    struct Range {
        float min = 1, max = 1;
    };
    struct Burst {
        float time = 0;  ///< seconds into each cycle
        int count = 10;
    };
    enum class Shape { Cone, Sphere, Box };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;       ///< seconds a cycle lasts
    float rateOverTime = 10;  ///< particles per second while playing
    std::vector<Burst> bursts;
    Range startLifetime{1.5f, 2.5f};  ///< seconds
    Range startSpeed{1, 2};           ///< metres per second, outwards from the shape
    Range startSize{0.1f, 0.2f};      ///< metres across
    float endSizeFactor = 1;          ///< size at the end of life, as a multiple of the start size
    Color startColor{};               ///< sRGB with alpha
    Color endColor = Color{1, 1, 1, 0};
    Vec3 gravity{0, -9.81f, 0};  ///< metres per second squared
    float gravityModifier = 0;   ///< 0 floats; 1 falls like a stone
    float drag = 0;              ///< fraction of speed lost per second
    Shape shape = Shape::Cone;
    float coneAngle = 25;   ///< degrees from the object's forward (+z)
    float radius = 0.1f;    ///< metres: cone base and sphere
    Vec3 boxSize{1, 1, 1};  ///< metres
    int maxParticles = 500;
    bool additive = false;
    TextureId texture = 0;  ///< 0 draws soft round dots

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
    };

    void Play();
    /// Stops emitting; what was emitted lives out its life unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isAlive() const { return playing_ || !particles_.empty(); }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
    /// Seconds into the current cycle.
    [[nodiscard]] float time() const { return cycleTime_; }

    /// The colour and size a particle shows now.
    [[nodiscard]] Color ColorOf(const Particle& p) const;
    [[nodiscard]] float SizeOf(const Particle& p) const;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spawn();
    [[nodiscard]] float Pick(Range r);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool started_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
};

}  // namespace engine
