#pragma once
// The close-up control panels of the dish-washer and the washing machine. Each face is one mesh and each button
// another, so that a button presses in along +z, away from the player: a button's origin is the centre of its back,
// where it meets the face, and it sits at its `...At` point in the face's space. Faces lie in the xy plane with
// their fronts towards -z and their centre at the origin. Icons are shapes, never letters: the words come from
// the interface.
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace filiz {

/// What a programme button shows: a leaf (eco), a lightning bolt (quick), a pot (intensive, for dishes) or a
/// shirt (cotton, for laundry).
enum class ProgrammeIcon { Leaf, Bolt, Pot, Shirt };

inline constexpr int kDishWasherProgrammeCount = 3;  ///< eco, quick, intensive
inline constexpr int kLaundryProgrammeCount = 3;     ///< eco, quick, cotton
inline constexpr int kLaundryTemperatureCount = 4;   ///< 30°, 40°, 60°, 90°, shown as one to four dots
inline constexpr float kPanelButtonTravel = 0.006f;  ///< metres a button goes in when pressed

/// The dish-washer's panel face, the size of the panel at `DishWasherPanelAt()`, with a small display.
[[nodiscard]] engine::Mesh MakeDishWasherFace();
[[nodiscard]] engine::Vec3 DishWasherProgrammeButtonAt(int index);
[[nodiscard]] engine::Vec3 DishWasherStartButtonAt();

/// The washing machine's panel face: the programme row above, the temperature row below, the start on the right.
[[nodiscard]] engine::Mesh MakeWashingMachineFace();
/// Where the face sits on the washing machine, in the machine's space.
[[nodiscard]] engine::Vec3 WashingMachineFaceAt();
[[nodiscard]] engine::Vec3 WashingMachineProgrammeButtonAt(int index);
[[nodiscard]] engine::Vec3 WashingMachineTemperatureButtonAt(int index);
[[nodiscard]] engine::Vec3 WashingMachineStartButtonAt();

/// A round programme button with its icon raised on it.
[[nodiscard]] engine::Mesh MakeProgrammeButton(ProgrammeIcon icon);
/// A temperature button for the `index`-th temperature (0 is 30°): its dots go from one to four and its colour
/// from cool blue to warm coral.
[[nodiscard]] engine::Mesh MakeTemperatureButton(int index);
/// The large start button, green with a play triangle.
[[nodiscard]] engine::Mesh MakeStartButton();

}  // namespace filiz
