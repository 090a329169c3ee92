#pragma once
#include <functional>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack };

/// Maps 0..1 to 0..1 along the curve.
[[nodiscard]] float Evaluate(Ease ease, float t);

struct TweenHandle {
    unsigned long long id = 0;
    [[nodiscard]] explicit operator bool() const { return id != 0; }
};

/// A change over time: `apply` gets the eased fraction every frame, 1 in its last one, then `onComplete` runs.
struct TweenSpec {
    float duration = 1.0f;  ///< seconds
    float delay = 0.0f;     ///< seconds before it begins
    Ease ease = Ease::Linear;
    bool unscaled = false;  ///< runs on real time, unaffected by the time scale
    std::function<void(float)> apply;
    std::function<void()> onComplete;
};

}  // namespace engine
