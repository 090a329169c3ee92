#pragma once
// The texts of the energy town's missions, as keys of the game's tables. A prompt may have a touch wording under
// `<key>.touch`, which a touch device shows instead.
namespace filiz::energy_texts {

inline constexpr const char* kLampFix = "energy.lamps.fix";
inline constexpr const char* kLampPowerLevel = "energy.lamps.power_level";
inline constexpr const char* kLampPowerNone = "energy.lamps.power_none";
inline constexpr const char* kCafeOpening = "energy.cafe.opening";
inline constexpr const char* kCafeClosing = "energy.cafe.closing";
inline constexpr const char* kCafeConfirm = "energy.cafe.confirm";
/// Takes the arguments "opening" and "closing", each a time such as "18:30".
inline constexpr const char* kCafeSign = "energy.cafe.sign";

/// Every key above, for the check that each language has them.
inline constexpr const char* kAll[] = {kLampFix,     kLampPowerLevel, kLampPowerNone, kCafeOpening,
                                       kCafeClosing, kCafeConfirm,    kCafeSign};

}  // namespace filiz::energy_texts
