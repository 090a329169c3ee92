#pragma once
// The game's sounds, made in code: short and soft, none louder than 0.9 at its peak, and every loop closed so
// that it runs round without a click. Each is made once, on first use, and shared.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace filiz::sounds {

inline constexpr int kFootstepVariants = 4;

engine::AudioClipPtr Click();    ///< a button
engine::AudioClipPtr Chime();    ///< points won
engine::AudioClipPtr Fanfare();  ///< a quest finished
/// A step on firm ground; the variants differ a little so that walking does not drone. Wraps any index.
engine::AudioClipPtr Footstep(int variant);
engine::AudioClipPtr Tap();   ///< running water, a loop
engine::AudioClipPtr Drip();  ///< one drop into water
engine::AudioClipPtr Fire();  ///< a fire in a stove or a grate, a loop
engine::AudioClipPtr Bees();  ///< a few bees at flowers, a loop
engine::AudioClipPtr Hen();
engine::AudioClipPtr Cow();
engine::AudioClipPtr Sheep();
engine::AudioClipPtr Bird();
engine::AudioClipPtr Fox();       ///< two short, hoarse barks
engine::AudioClipPtr Stork();     ///< the clatter of a stork's bill
engine::AudioClipPtr Squirrel();  ///< a quick, chattering chirr
engine::AudioClipPtr Hedgehog();  ///< snuffles and a little squeak

/// Every sound above, footsteps included; to load them all at the start and for checks.
std::vector<engine::AudioClipPtr> All();

}  // namespace filiz::sounds
