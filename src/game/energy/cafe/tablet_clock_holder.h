#pragma once
// A tablet of the café that shows a time of day, set by its hour and minute buttons. Each wraps on its own: the
// minute goes round without moving the hour.
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace filiz {

class TabletClockHolder : public engine::Component {
public:
    engine::Ref<engine::Text> clockText;
    int hour = 22;    ///< 0 to 23
    int minute = 30;  ///< 0 to 59

    void IncreaseHour();
    void DecreaseHour();
    void IncreaseMinute();
    void DecreaseMinute();
    [[nodiscard]] bool Shows(int h, int m) const { return hour == h && minute == m; }

    void Start() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void Redraw();
};

}  // namespace filiz
