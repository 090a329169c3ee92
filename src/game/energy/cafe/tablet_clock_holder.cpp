/*
 * Steps a time of day up or down, one method per button, and redraws the text after each change.
 */
#include "game/energy/cafe/tablet_clock_holder.h"

#include <fmt/format.h>

#include "engine/ui/text.h"

namespace filiz {

void TabletClockHolder::ExposeMethods(engine::MethodList& methods) {
    methods.Add("IncreaseHour", [this] { IncreaseHour(); });
    methods.Add("DecreaseHour", [this] { DecreaseHour(); });
    methods.Add("IncreaseMinute", [this] { IncreaseMinute(); });
    methods.Add("DecreaseMinute", [this] { DecreaseMinute(); });
}

void TabletClockHolder::Start() {
    Redraw();
}

void TabletClockHolder::IncreaseHour() {
    hour = (hour + 1) % 24;
    Redraw();
}

void TabletClockHolder::DecreaseHour() {
    // Adding 23 steps back by one modulo 24 without a negative operand, for which % would give -1:
    // 0 becomes 23, and 5 becomes 4.
    hour = (hour + 23) % 24;
    Redraw();
}

void TabletClockHolder::IncreaseMinute() {
    minute = (minute + 1) % 60;
    Redraw();
}

void TabletClockHolder::DecreaseMinute() {
    // The same with 59: 0 becomes 59.
    minute = (minute + 59) % 60;
    Redraw();
}

void TabletClockHolder::Redraw() {
    clockText->text = fmt::format("{:02}:{:02}", hour, minute);
}

}  // namespace filiz
