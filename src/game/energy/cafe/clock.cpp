/*
 * Turns elapsed game time into clock minutes and writes the time as text. Start copies the start
 * time over hour and minute, and each later change ends in Redraw.
 */
#include "game/energy/cafe/clock.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace filiz {

void Clock::ExposeMethods(engine::MethodList& methods) {
    methods.Add("IncreaseHour", [this] { IncreaseHour(); });
}

void Clock::Start() {
    hour = startHour;
    minute = startMinute;
    Redraw();
}

void Clock::Update() {
    timer += world().time().deltaTime;
    if (timer < minuteInterval) return;
    timer = 0;
    IncreaseMinute();
}

void Clock::IncreaseMinute() {
    minute += 1;
    if (minute >= 60) {
        minute = 0;
        // At 23:59 the minute wraps to 0 and the hour goes from 23 to 0, giving 00:00.
        hour = (hour + 1) % 24;
    }
    Redraw();
}

void Clock::IncreaseHour() {
    hour = (hour + 1) % 24;
    Redraw();
}

void Clock::SetTime(int h, int m) {
    // Clamped, not wrapped: 24 and 75 give 23:59.
    hour = std::clamp(h, 0, 23);
    minute = std::clamp(m, 0, 59);
    Redraw();
}

void Clock::Redraw() {
    if (engine::Text* text = clockText.Get()) text->text = fmt::format("{:02}:{:02}", hour, minute);
}

}  // namespace filiz
