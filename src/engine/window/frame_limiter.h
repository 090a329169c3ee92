#pragma once
// Holds frames to a maximum rate where the display gives no vertical sync.
#include <chrono>

namespace engine {

class FrameLimiter {
public:
    /// Frames per second; 0 means no limit.
    explicit FrameLimiter(int maxFps = 0) { SetMaxFps(maxFps); }
    void SetMaxFps(int maxFps);
    [[nodiscard]] int MaxFps() const { return maxFps_; }
    /// Sleeps until the next frame is due; a frame that ran late starts the next one at once instead of catching up.
    void Wait();

private:
    using Clock = std::chrono::steady_clock;
    int maxFps_ = 0;
    Clock::duration period_{};
    Clock::time_point next_{};
};

}  // namespace engine
