#pragma once
// The dripping tap's motion: a drop that swells at the worn faucet's spout, falls into the tub and lands with the
// drip's event, and the swap's little gestures. The bones are children of the animator's object, by name: the
// drop, the worn faucet and the new one, each at rest with no turn and a scale of one.
//
// States: "Dry" (the default, no drop), "Dripping" (loops), "Stopped" (trigger "StopWaterTab": the worn faucet is
// worked loose), "Closed" (trigger "CloseTap": the new one is tightened, with "CloseOpenSound"), and "Fixed"
// (trigger "Fixed": the new faucet bounces once, then rests in "Repaired", as dry as "Dry").
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/core/math.h"

namespace filiz {

struct FaucetMotion {
    std::string dropBone = "Drop";
    std::string wornBone = "Worn faucet";
    std::string newBone = "New faucet";
    engine::Vec3 dropAt{0};  ///< the drop bone's local position as it hangs at the spout, metres
    float fall = 0.35f;      ///< metres from the spout to the tub's floor
    float swell = 1.3f;      ///< seconds for a drop to form
    float pause = 0.5f;      ///< seconds between a drop's landing and the next one
};

inline constexpr const char* kDripEvent = "TriggerWaterDrop";
inline constexpr const char* kTightenEvent = "CloseOpenSound";
inline constexpr const char* kFixedTrigger = "Fixed";

[[nodiscard]] engine::ControllerPtr MakeFaucetController(const FaucetMotion& motion);

}  // namespace filiz
