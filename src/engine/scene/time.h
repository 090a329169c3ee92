#pragma once

namespace engine {

/// The clocks of a world. Game time is scaled and capped per frame; unscaled and real time are not scaled.
struct Time {
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;          ///< seconds per physics step
    float maximumDeltaTime = 1.0f / 3.0f;  ///< a longer frame advances game time by this much only

    float deltaTime = 0;          ///< this frame's scaled step, or the fixed step inside a physics step
    float unscaledDeltaTime = 0;  ///< this frame's real length
    double time = 0;              ///< scaled seconds since the world began
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtimeSinceStartup = 0;  ///< the sum of the real frame lengths the world was given
    long long frameCount = 0;
    bool inFixedTimeStep = false;
    /// How far the frame has gone past the last physics step, 0 to 1, for drawing moved bodies smoothly.
    float fixedInterpolation = 1.0f;
};

}  // namespace engine
