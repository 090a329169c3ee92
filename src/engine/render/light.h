#pragma once
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// A light. The first enabled directional light is the sun: it shines along its object's forward and replaces the
/// environment's sun. Point lights shine all round from their object, up to `range`; the eight that matter most
/// to the main camera are drawn.
class Light : public Component {
public:
    enum class Type { Directional, Point };

    Type type = Type::Point;
    Color color = Color::Hex(0xFFD98A);
    float intensity = 1;  ///< multiplies the colour in linear light
    float range = 6;      ///< metres, point lights
    bool shadows = true;  ///< directional lights: whether the sun casts shadows

    Light() = default;
    explicit Light(Type t) : type(t) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
