#pragma once
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace filiz {

/// Seconds played in this run; held in memory, never saved.
struct TimeHolderISO {
    /// Read and written directly: registration sets it to 0, the final result reads it.
    float Time = 0;
    /// Adds the seconds to `Time`. The sum is kept in double precision, since a float that grows by a frame's
    /// step at a time drifts: at 144 frames a second it gains more than 2 s in 25 minutes.
    void UpdateTime(float seconds);
    /// The run's one record.
    static TimeHolderISO& Shared();

private:
    double exact_ = 0;  ///< the sum `Time` rounds; taken from `Time` again when that was written directly
};

/// Adds the scaled frame time to the play time every frame and shows it as minutes and seconds once a second.
class TimeConnector : public engine::Component {
public:
    TimeHolderISO* holder = &TimeHolderISO::Shared();
    engine::Ref<engine::Text> TimeText;

    void UpdateTimeText();
    /// "m:ss", whole minutes not wrapped into hours.
    [[nodiscard]] static std::string FormatPlayTime(float seconds);

    void Start() override;
    void Update() override;

private:
    engine::Routine RedrawEverySecond();
};

}  // namespace filiz
