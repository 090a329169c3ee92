/*
 * Arithmetic on colour components: hexadecimal text, mixing and the sRGB curve.
 */
#include "engine/core/color.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace engine {

std::string Color::ToHexRGB() const {
    // 0.5 gives 127.5, rounded to 128 and written 80; clamping keeps 1.2 at FF, two digits.
    auto byte = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

Color Mix(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float SrgbToLinear(float c) {
    // Both branches give about 0.0031 at 0.04045, so the curve has no step.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace engine
