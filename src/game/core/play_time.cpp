/*
 * Update adds the frame time to the shared record, while a routine begun in Start rewrites the
 * label, so the text may lag the record by about a second.
 */
#include "game/core/play_time.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace filiz {

TimeHolderISO& TimeHolderISO::Shared() {
    static TimeHolderISO record;
    return record;
}

void TimeHolderISO::UpdateTime(float seconds) {
    // A mismatch means Time was assigned directly since the last call, so the sum restarts from
    // that value.
    if (static_cast<float>(exact_) != Time) exact_ = Time;
    exact_ += seconds;
    Time = static_cast<float>(exact_);
}

std::string TimeConnector::FormatPlayTime(float seconds) {
    // 125.9 floors to 125 and gives "2:05".
    const auto s = static_cast<long long>(std::floor(seconds));
    return fmt::format("{}:{:02}", s / 60, s % 60);
}

void TimeConnector::UpdateTimeText() {
    TimeText->text = FormatPlayTime(holder->Time);
}

void TimeConnector::Start() {
    UpdateTimeText();
    StartRoutine(RedrawEverySecond());
}

void TimeConnector::Update() {
    holder->UpdateTime(world().time().deltaTime);
}

engine::Routine TimeConnector::RedrawEverySecond() {
    while (true) {
        co_await engine::Seconds(1.0f);
        UpdateTimeText();
    }
}

}  // namespace filiz
