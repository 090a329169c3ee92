#pragma once
// The school's words, as keys of the game's tables. A key may have a touch wording under `<key>.touch`. The doors
// use the home's door prompt, "prompt.door".
namespace filiz::school_texts {

inline constexpr const char* kComputer = "energy.school.computer";  ///< a computer's prompt

/// Every key above, for the check that each language has them.
inline constexpr const char* kAll[] = {kComputer};

}  // namespace filiz::school_texts
