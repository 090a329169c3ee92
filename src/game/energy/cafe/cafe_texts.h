#pragma once
// The café's words, as keys of the game's tables, for the tablets' headings, the confirm button and the sign.
namespace filiz::cafe_texts {

inline constexpr const char* kOpening = "energy.cafe.opening";
inline constexpr const char* kClosing = "energy.cafe.closing";
inline constexpr const char* kConfirm = "energy.cafe.confirm";
/// Takes the arguments "opening" and "closing", each a time such as "18:30".
inline constexpr const char* kSign = "energy.cafe.sign";

/// Every key above, for the check that each language has them.
inline constexpr const char* kAll[] = {kOpening, kClosing, kConfirm, kSign};

}  // namespace filiz::cafe_texts
