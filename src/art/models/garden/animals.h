#pragma once
// Five animals of Türkiye's gardens and woods: a hedgehog, a spur-thighed tortoise, a red fox, a white stork and a
// Caucasian squirrel. Each is a jointed figure whose bones are child objects, posed by name by the engine's
// animator, at a toy world's scale: a little larger than life, so that a child sees them across the meadow. A
// figure stands on its object's origin, facing +z, left at -x.
//
// Each plays three clips: at rest it breathes and looks about (the stork now and then flaps its wings), walking it
// swings its legs (the stork stalks on its long legs, the squirrel hops), and alarmed, trapped by a fire, it
// trembles and jumps on the spot.
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

enum class AnimalKind { Hedgehog, Tortoise, Fox, Stork, Squirrel };
inline constexpr AnimalKind kAllAnimals[] = {AnimalKind::Hedgehog, AnimalKind::Tortoise, AnimalKind::Fox,
                                             AnimalKind::Stork, AnimalKind::Squirrel};

/// The parameters and states of every animal's controller.
namespace animal_params {
/// Float, 0 at rest to 1 at the walk the clip was made for; the walk and rest are blended by it.
inline constexpr std::string_view kSpeed = "Speed";
/// Bool: while set the animal is alarmed.
inline constexpr std::string_view kAlarmed = "Alarmed";
inline constexpr std::string_view kCalmState = "Calm";
inline constexpr std::string_view kAlarmState = "Alarm";
}  // namespace animal_params

enum class AnimalClip { Idle, Walk, Alarm };

/// "Hedgehog", "Tortoise", "Fox", "Stork" or "Squirrel": the figure object's name.
[[nodiscard]] std::string_view AnimalName(AnimalKind kind);

/// The box the figure fills at rest, metres: width (x), height (y) and length (z), standing on the origin.
[[nodiscard]] engine::Vec3 AnimalSize(AnimalKind kind);

/// Metres a second at which the walk clip's feet keep to the ground; an animator's speed scales the clip to the
/// pace actually walked.
[[nodiscard]] float AnimalWalkSpeed(AnimalKind kind);

/// The clip, made once and shared; all three loop.
[[nodiscard]] engine::ClipPtr MakeAnimalClip(AnimalKind kind, AnimalClip clip);

/// Rest and walk blended by "Speed", and the alarm while "Alarmed", cross-faded. Made once per kind and shared.
[[nodiscard]] engine::ControllerPtr MakeAnimalController(AnimalKind kind);

/// Makes the figure with a renderer per part and an animator playing MakeAnimalController(kind). The object is
/// named AnimalName(kind).
engine::GameObject& BuildAnimal(engine::World& world, AnimalKind kind, engine::Transform* parent = nullptr);

}  // namespace filiz
