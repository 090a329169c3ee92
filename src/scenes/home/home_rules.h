#pragma once
// The player's side of the home's objects: the five kinds of openable furniture on the moving parts, the mirror
// that wakes while the player stands at it, the sunflower that follows the player and the seed packet to pick up.
namespace engine {
class Transform;
}  // namespace engine

namespace filiz {

struct HomeObjects;
struct HomePlan;

/// Attaches the rules to the objects that BuildHome made. `player` is the transform the sunflower turns to (the
/// active character); without one the sunflower keeps still, and the level can set it once a character is chosen.
void AttachHomeRules(const HomeObjects& objects, const HomePlan& plan, engine::Transform* player);

}  // namespace filiz
