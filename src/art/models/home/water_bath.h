#pragma once
// What the bath's close-up adds to the bath: a mixer handle that matches its spout, the stream from the spout,
// and a sand timer on the bath's rim that reminds how long a shower should take.
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace filiz {

/// The bath's mixer handle, chrome with a warm and a cool cap, turning about y through its origin; it sits on
/// the base at `BathTapAt()`.
[[nodiscard]] engine::Mesh MakeBathTapHandle();
/// The bath spout's tip in the bath's space, where its stream (`MakeWaterStream`) hangs from.
[[nodiscard]] engine::Vec3 BathSpoutTip();
/// A small sand timer standing on y = 0: its wooden frame and the sand; its glass is apart, for a see-through
/// material, in the same space.
[[nodiscard]] engine::Mesh MakeSandTimer();
[[nodiscard]] engine::Mesh MakeSandTimerGlass();
/// Where the timer stands on the bath's rim.
[[nodiscard]] engine::Vec3 SandTimerAt();

}  // namespace filiz
