#include "engine/window/frame_limiter.h"

#include <thread>

namespace engine {

void FrameLimiter::SetMaxFps(int maxFps) {
    maxFps_ = maxFps > 0 ? maxFps : 0;
    period_ = maxFps_ > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / maxFps_))
                          : Clock::duration{};
    next_ = Clock::now() + period_;
}

void FrameLimiter::Wait() {
    if (maxFps_ == 0) return;
    const auto now = Clock::now();
    if (now < next_) {
        // Sleep most of the way and spin the rest: sleeping wakes up to a millisecond late.
        const auto spinFrom = next_ - std::chrono::microseconds(500);
        if (now < spinFrom) std::this_thread::sleep_until(spinFrom);
        while (Clock::now() < next_) std::this_thread::yield();
        next_ += period_;
    } else {
        next_ = now + period_;
    }
}

}  // namespace engine
