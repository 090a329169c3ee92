#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// A colour as written by designers: sRGB components from 0 to 1 and straight alpha.
/// The renderer converts to linear light; nothing else needs to.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB, opaque.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Color Scaled(float k) const { return {r * k, g * k, b * k, a}; }
    /// Six upper-case hexadecimal digits, red, green and blue each rounded from 0..1 to 0..255.
    [[nodiscard]] std::string ToHexRGB() const;
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// Mixes two colours component by component; t is clamped to 0..1.
Color Mix(const Color& a, const Color& b, float t);
float SrgbToLinear(float c);

}  // namespace engine
