#pragma once
// Gives tips when their conditions hold. Each entry names one tip giver and a list of conditions; starting the
// entry runs a monitor that walks the conditions in order, frame by frame, and then asks the giver to give its
// tip, unless the giver has meanwhile said that the tip is no longer wanted.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace filiz {

class ITipGiver;

enum class StartType : int32_t { StartOnPlay = 0, None = 1 };

enum class ConditionType : int32_t { StartImmediatly = 0, WaitForFunction = 1, WaitForDelay = 2 };

struct ConditionEntry {
    ConditionType Type = ConditionType::StartImmediatly;
    float Delay = 0;  ///< seconds of game time, for WaitForDelay
    /// For WaitForFunction: the component asked, which lists its questions through IFlagMethods.
    engine::Ref<engine::Component> WaitTarget;
    std::string WaitMethodName;  ///< for WaitForFunction: the question's exact name

    /// Looks the question up on the target; empty when the condition names none that fits.
    void CacheMethodInfo();
    std::function<bool()> _cachedMethod;
};

struct TipSerialize {
    /// The component that gives the tip; it must be an ITipGiver.
    engine::Ref<engine::Component> TipBehavior;
    /// All must pass, in order, before the tip is given.
    std::vector<ConditionEntry> Conditions;
};

class TipController : public engine::Component {
public:
    StartType startType = StartType::StartOnPlay;
    /// The entries; an empty slot is reported and skipped.
    std::vector<std::shared_ptr<TipSerialize>> MyTips;

    /// Restarts the monitors of every entry whose giver this is, from their first condition.
    void StartTip(ITipGiver* giver);
    /// Stops those monitors and withdraws the giver's tip, once per entry that names it.
    void CancelTip(ITipGiver* giver);

    /// Whether the entry's monitor is running.
    [[nodiscard]] bool IsMonitoring(const TipSerialize& entry) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void StopTipRoutine(const TipSerialize* entry);
    /// The entry's monitor has ended by itself.
    void Forget(const TipSerialize* entry);
    engine::Routine MonitorTip(std::shared_ptr<TipSerialize> entry, engine::Ref<engine::Component> giver);

    std::map<const TipSerialize*, engine::RoutineHandle> running_;
};

}  // namespace filiz
