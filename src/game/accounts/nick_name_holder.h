#pragma once
// The run's identity and tallies: the registered nickname, the wrong answers and the final result, which it
// uploads to the player's record at the end of the run. One holder lives for the whole application.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "game/core/play_time.h"

namespace filiz {

class NickNameHolder : public engine::Component {
public:
    static engine::Ref<NickNameHolder> Instance;

    /// The registered nickname; empty until registration.
    std::string NickName;
    /// Scaled game time stored by `SetStartTime`, seconds.
    float StartTime = 0;
    /// The final result, set by `SetTotalFinishTime`; higher is better, and it may be negative.
    float TotalFinishTime = 0;
    /// Wrong answers since the holder was made; quiz handlers add to it directly.
    int32_t TotalWrongQuestCount = 0;
    /// The play time: reset at registration, read for the final result.
    TimeHolderISO* holder = &TimeHolderISO::Shared();
    /// Raised when the result upload has ended, whatever its outcome; the end-of-run display clears it.
    bool SettedScore = false;

    /// Adds any amount, without bound.
    void IncraseTotalWrongCount(int Count);
    /// Holds the nickname and starts the play time again from 0.
    void SetNickName(const std::string& name);
    /// Computes the final result from the play time and the wrong answers and uploads it to the record.
    void SetTotalFinishTime();
    void OnRegistrationSuccess(const std::string& msg);
    void OnRegistrationError(const std::string& error);
    void SetStartTime();

    /// 50 points lost per 3000 seconds and 50 per 12 wrong answers from 100, in 32-bit arithmetic, unclamped.
    [[nodiscard]] static float FinalResult(float seconds, int32_t wrongAnswers);

    void Awake() override;
};

}  // namespace filiz
