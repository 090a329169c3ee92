#include "app/scripted_record.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "app/scripted_menu.h"
#include "app/scripted_player.h"
#include "engine/storage/document_database.h"
#include "game/accounts/user_data.h"

namespace filiz {
namespace {

/// Game time within which a read of the database must end.
constexpr double kReadSeconds = 5;
/// Play time that the 32-bit figures of the stored result may be off by: a float of about 100 is exact to about
/// 1e-5, which is 6e-4 s of play.
constexpr double kStoredPrecisionSeconds = 0.002;

/// Runs one read of the database to its end, letting frames pass; nothing when it does not end in time.
template <class T, class Issue>
std::optional<engine::TaskResult<T>> Await(ScriptedPlayer& player, Issue issue) {
    auto result = std::make_shared<std::optional<engine::TaskResult<T>>>();
    engine::DocumentDatabase::Done<T> done = [result](engine::TaskResult<T> r) { *result = std::move(r); };
    issue(engine::Documents::Current(), std::move(done));
    if (!player.WaitFor(kReadSeconds, [&] { return result->has_value(); })) return std::nullopt;
    return *result;
}

}  // namespace

double ExpectedResult(double seconds, int wrongAnswers) {
    return 50.0 * (1.0 - seconds / 3000.0) + 50.0 * (1.0 - wrongAnswers / 12.0);
}

bool CheckTheStoredRecord(ScriptedPlayer& player, int run, const RunTally& atAnswer, std::string& failure) {
    const std::string nick = kScriptedNickName;
    const auto read = Await<engine::Document>(
        player, [&](engine::DocumentDatabase& db, auto done) { db.Get(kScoreCollection, nick, std::move(done)); });
    const auto count = Await<std::size_t>(
        player, [&](engine::DocumentDatabase& db, auto done) { db.Count(kScoreCollection, std::move(done)); });
    if (!read || !read->Completed() || !count || !count->Completed()) {
        failure = fmt::format("run {}: the record of '{}' could not be read", run, nick);
        return false;
    }
    const engine::Document& record = read->value;
    const engine::DocumentValue* name = engine::FindField(record.fields, "Username");
    const engine::DocumentValue* result = engine::FindField(record.fields, "FinishTime");
    const engine::DocumentValue* wrong = engine::FindField(record.fields, "WrongCount");
    if (!record.exists || !name || !result || !wrong || engine::AsText(*name) != nick || !engine::AsNumber(*result) ||
        !engine::AsNumber(*wrong)) {
        failure = fmt::format("run {}: '{}' has no whole record in '{}'", run, nick, kScoreCollection);
        return false;
    }
    // The run's data folder is its own: one player, so one record, which each run's result replaces.
    if (count->value != 1) {
        failure = fmt::format("run {}: '{}' holds {} records, not the one of '{}'", run, kScoreCollection, count->value,
                              nick);
        return false;
    }
    const double stored = *engine::AsNumber(*result);
    const int storedWrong = static_cast<int>(*engine::AsNumber(*wrong));
    // Random input may answer wrongly too; then only the scripted wrong answers are known to be among them.
    const bool exact = player.options().monkeySeconds <= 0;
    if (exact ? storedWrong != atAnswer.wrongAnswers : storedWrong < atAnswer.wrongAnswers) {
        failure = fmt::format("run {}: the record counts {} wrong answer(s), but the player gave {}", run, storedWrong,
                              atAnswer.wrongAnswers);
        return false;
    }
    const double expected = ExpectedResult(atAnswer.playedSeconds, atAnswer.wrongAnswers);
    const double lowest = ExpectedResult(atAnswer.playedSeconds + kStoredPrecisionSeconds, storedWrong);
    const double highest = ExpectedResult(atAnswer.playedSeconds - kStoredPrecisionSeconds, storedWrong);
    if (stored < lowest || stored > highest) {
        // The play time that the stored result stands for, to say how far off it is.
        const double counted = 3000.0 * (2.0 - storedWrong / 12.0 - stored / 50.0);
        failure = fmt::format(
            "run {}: the record holds {:.4f}, the result of {:.3f} s of play with {} wrong answer(s); the player "
            "had played {:.3f} s with {} wrong answer(s) when it gave the last answer, which gives {:.4f}",
            run, stored, counted, storedWrong, atAnswer.playedSeconds, atAnswer.wrongAnswers, expected);
        return false;
    }
    fmt::print("run {}: the record of '{}' holds {:.4f} for {:.1f} s of play and {} wrong answer(s), as played\n", run,
               nick, stored, atAnswer.playedSeconds, storedWrong);
    return true;
}

}  // namespace filiz
