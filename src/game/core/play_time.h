#pragma once
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace filiz {

/// Seconds played in this run; held in memory, never saved.
struct TimeHolderISO {
    float Time = 0;
    void UpdateTime(float seconds) { Time += seconds; }
    /// The run's one record.
    static TimeHolderISO& Shared();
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
