#pragma once
// A clock on the square that runs fast: a minute passes every `minuteInterval` seconds.
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace filiz {

class Clock : public engine::Component {
public:
    int startHour = 0;
    int startMinute = 0;
    engine::Ref<engine::Text> clockText;  ///< may be empty: then nothing is drawn
    int hour = 0;
    int minute = 0;
    float timer = 0;           ///< seconds since the last minute
    float minuteInterval = 1;  ///< seconds of game time per clock minute

    /// A minute on, carrying into the hour.
    void IncreaseMinute();
    void IncreaseHour();
    /// Sets the time, each part clamped to its range.
    void SetTime(int h, int m);

    void Start() override;
    void Update() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void Redraw();
};

}  // namespace filiz
