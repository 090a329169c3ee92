/*
 * Keeps the nickname, the wrong answers and the final result for a whole run in one object that
 * outlives scene changes. Awake picks that object; SetNickName resets the play time, and
 * SetTotalFinishTime turns time and mistakes into a score and updates the player's record.
 */
#include "game/accounts/nick_name_holder.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/document_database.h"
#include "game/accounts/user_data.h"

namespace filiz {

engine::Ref<NickNameHolder> NickNameHolder::Instance;

void NickNameHolder::Awake() {
    if (!Instance) {
        Instance = this;
        world().DontDestroyOnLoad(gameObject());
    } else if (Instance.Get() != this) {
        // The start scene holds a copy; the first holder keeps the run's nickname and tallies.
        world().Destroy(gameObject());
    }
}

// 2147483647 plus 1 gives -2147483648; the detour through unsigned avoids signed overflow, which
// is undefined.
void NickNameHolder::IncraseTotalWrongCount(int Count) {
    // Wraps rather than overflowing: the tally has no bound.
    TotalWrongQuestCount =
        static_cast<int32_t>(static_cast<uint32_t>(TotalWrongQuestCount) + static_cast<uint32_t>(Count));
}

void NickNameHolder::SetNickName(const std::string& name) {
    NickName = name;
    if (holder) holder->Time = 0;
}

void NickNameHolder::SetStartTime() {
    StartTime = static_cast<float>(world().time().time);
}

// Each half is worth 50 points: 600 seconds give 40 and 3 wrong answers 37.5, together 77.5.
// Nothing is clamped, so beyond 3000 seconds or 12 mistakes a half turns negative.
float NickNameHolder::FinalResult(float seconds, int32_t wrongAnswers) {
    const float wrong = static_cast<float>(wrongAnswers);
    const float a = (seconds / -3000.0f + 1.0f) * 50.0f;
    const float b = (wrong / -12.0f + 1.0f) * 50.0f;
    return a + b;
}

void NickNameHolder::SetTotalFinishTime() {
    float seconds = 0;
    if (holder)
        seconds = holder->Time;
    else
        engine::LogError("NickNameHolder on '{}': no play time is set; the result counts no time", gameObject().name);
    TotalFinishTime = FinalResult(seconds, TotalWrongQuestCount);

    const UserData record{NickName, TotalFinishTime, TotalWrongQuestCount};
    engine::Ref<NickNameHolder> self(this);
    engine::DocumentDatabase::Done<engine::NoValue> done = [self](engine::TaskResult<engine::NoValue> result) {
        NickNameHolder* h = self.Get();
        if (!h) return;
        if (result.Completed()) {
            h->OnRegistrationSuccess("Native Success");
        } else {
            h->OnRegistrationError("Native Error: " + result.error);
            // Set on failure as well, so code that waits for SettedScore is not held up;
            // OnRegistrationError itself does not set it.
            h->SettedScore = true;
        }
    };
    engine::Documents::Current().Update(kScoreCollection, NickName, record.ToFields(), std::move(done));
}

void NickNameHolder::OnRegistrationSuccess(const std::string& msg) {
    engine::LogInfo("Güncellendi her şey: {}", msg);
    SettedScore = true;
}

void NickNameHolder::OnRegistrationError(const std::string& error) {
    engine::LogError("Hata var: {}", error);
}

}  // namespace filiz
