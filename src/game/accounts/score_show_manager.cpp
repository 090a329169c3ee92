/*
 * Fills the leaderboard from asynchronous queries on one document collection. GetScores shows the
 * panel and starts the queries for the number of records, the best results and the player's own
 * record; the answers come back through callbacks that hold a Ref to the board and do nothing once
 * it is gone. The own line can be written by the holder's values, by a matching list row and by
 * the rank query, so the last one to write decides what it shows. List rows live until the next
 * successful fill or until ClearAndClose.
 */
#include "game/accounts/score_show_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/utf8_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/accounts/nick_name_holder.h"
#include "game/core/cursor_keeper.h"
#include "game/core/localization_title_setter.h"

namespace filiz {

namespace {

// The same five stars whatever the name, so the mask does not tell how many characters it hides.
constexpr const char* kMask = "*****";
constexpr size_t kShownCharacters = 3;

/// A stored number, also when a service gave it back as text; nothing for anything else.
std::optional<double> NumberOf(const engine::DocumentValue& value) {
    if (std::optional<double> n = engine::AsNumber(value)) return n;
    if (const auto* text = std::get_if<std::string>(&value)) return engine::ParseNumber(*text);
    return std::nullopt;
}

/// One row of the top list as read from its document; nothing when the document cannot be shown.
struct ReadRow {
    std::string name;
    float result = 0;
    int wrong = 0;
};

// A missing field takes a default: "Unknown" for the name, 0 for the result or the wrong answers.
// A result or wrong count that is there but is no number rejects the whole document.
std::optional<ReadRow> ReadDocument(const engine::Document& document) {
    ReadRow row;
    const engine::DocumentValue* name = engine::FindField(document.fields, "Username");
    row.name = name ? engine::AsText(*name) : "Unknown";
    if (const engine::DocumentValue* result = engine::FindField(document.fields, "FinishTime")) {
        const std::optional<double> n = NumberOf(*result);
        if (!n) return std::nullopt;
        // Not-a-number gets through this cast; the comparison in OnTopList drops it.
        row.result = static_cast<float>(*n);
    }
    if (const engine::DocumentValue* wrong = engine::FindField(document.fields, "WrongCount")) {
        const std::optional<double> n = NumberOf(*wrong);
        // Converting a double outside int's range is undefined, so finiteness and both bounds are
        // checked before the cast. Not-a-number would pass the two bound checks, since each
        // comparison with it is false. A fraction is cut off: 2.9 becomes 2.
        if (!n || !std::isfinite(*n)) return std::nullopt;
        constexpr double kLow = std::numeric_limits<int>::min();
        constexpr double kHigh = std::numeric_limits<int>::max();
        if (*n < kLow || *n > kHigh) return std::nullopt;
        row.wrong = static_cast<int>(*n);
    }
    return row;
}

}  // namespace

// 87.5 gives "87.50s". Negative zero compares equal to 0 and is replaced, so it gives "0.00s" and
// not "-0.00s".
std::string ScoreEntry::FormatTime(float time) {
    // fmt writes numbers without the system's locale: the same point in every language. A zero shows unsigned.
    return fmt::format("{:.2f}s", time == 0 ? 0.0f : time);
}

void ScoreEntry::SetValues(int rank, const std::string& username, float time, int WrongCount) {
    if (engine::Text* label = rankText.Get()) label->text = std::to_string(rank);
    if (engine::Text* label = usernameText.Get()) {
        // A name is what a player typed: shown as typed, never read as markup.
        label->rich = false;
        label->text = username;
    }
    if (engine::Text* label = timeText.Get()) label->text = FormatTime(time);
    if (engine::Text* label = wrongText.Get()) label->text = std::to_string(WrongCount);
}

engine::Ref<ScoreShowManager> ScoreShowManager::Instance;

// The first board registers itself and survives scene loads; a later one destroys its own game
// object and leaves Instance alone.
void ScoreShowManager::Awake() {
    if (!Instance) {
        Instance = this;
        world().DontDestroyOnLoad(gameObject());
    } else if (Instance.Get() != this) {
        world().Destroy(gameObject());
    }
}

// The end moves by whole UTF-8 characters, so a multi-byte letter is never cut: "Ayşe" stops at
// byte 4, as ş takes two bytes, and gives "Ayş*****". A name shorter than three characters ends
// the loop at its own end.
std::string ScoreShowManager::GetMaskedName(std::string_view name) {
    size_t end = 0;
    for (size_t i = 0; i < kShownCharacters && end < name.size(); ++i) end = engine::NextCharacterEnd(name, end);
    return std::string(name.substr(0, end)) + kMask;
}

// The panel shows at once and fills as answers arrive. An exception while starting the count or
// the list is logged, and the own line and the cursor are still handled; if the count throws, the
// list is not asked for.
void ScoreShowManager::GetScores() {
    if (engine::GameObject* board = Canvas.Get()) board->SetActive(true);
    try {
        GetTotalEntryCount();
        // The answer may come after the board was destroyed, so the callback keeps a Ref and tests
        // it instead of capturing this.
        engine::Ref<ScoreShowManager> self(this);
        engine::DocumentDatabase::Done<std::vector<engine::Document>> done =
            [self](engine::TaskResult<std::vector<engine::Document>> result) {
                if (ScoreShowManager* board = self.Get()) board->OnTopList(std::move(result));
            };
        engine::Documents::Current().TopDescending(collectionName, "FinishTime", topCount, std::move(done));
    } catch (const std::exception& e) {
        engine::LogError("Hata: {}", e.what());
    }
    // Without a holder there is no nickname to look up, so the own line gets rank 0, the bare mask
    // and zeros.
    if (NickNameHolder::Instance)
        StartOwnLine();
    else
        WriteOwnLine(0, kMask, 0, 0);
    engine::Input& input = world().input();
    SavedMode = input.CursorLock();
    // The claim lasts until ClearAndClose or LockCursor releases it.
    CursorKeeper::Of(world()).Claim(*this);
}

// Only starts the query; the number is written by OnCount when the answer arrives.
void ScoreShowManager::GetTotalEntryCount() {
    engine::Ref<ScoreShowManager> self(this);
    engine::DocumentDatabase::Done<std::size_t> done = [self](engine::TaskResult<std::size_t> result) {
        if (ScoreShowManager* board = self.Get()) board->OnCount(std::move(result));
    };
    engine::Documents::Current().Count(collectionName, std::move(done));
}

void ScoreShowManager::OnCount(engine::TaskResult<std::size_t> result) {
    if (!result.Completed()) {
        engine::LogError("Toplam sayı alınamadı: {}", result.error);
        return;
    }
    try {
        const std::size_t count = result.value;
        engine::LogInfo("Toplam Entry Sayısı: {0}", count);
        engine::LogInfo("Collection'da toplam {0} entry var.", count);
        totalEntriesText->UpdatePointerText(std::to_string(count));
    } catch (const std::exception& e) {
        engine::LogError("Hata: {}", e.what());
    }
}

// Finds the own rank with two queries in a row: the record stored under the nickname, then the
// number of records with a greater result. A nickname that is empty or all whitespace ends here
// with the line untouched.
void ScoreShowManager::StartOwnLine() {
    NickNameHolder& holder = *NickNameHolder::Instance;
    const std::string nickName = holder.NickName;
    if (nickName.find_first_not_of(" \t\n\r\f\v") == std::string::npos) return;
    const std::string masked = GetMaskedName(nickName);
    // A provisional line until the queries answer: rank 0, no wrong answers, and a negative result
    // shown as 0, so -12.5 reads "0.00s".
    if (ScoreEntry* own = PlayerScoreArea.Get()) own->SetValues(0, masked, std::max(holder.TotalFinishTime, 0.0f), 0);

    engine::Ref<ScoreShowManager> self(this);
    const std::string collection = collectionName;
    // The callback can run after this method has returned, so it captures copies of the collection
    // name and the masked name.
    engine::DocumentDatabase::Done<engine::Document> done = [self, collection,
                                                             masked](engine::TaskResult<engine::Document> record) {
        // Each early return from here on leaves the own line as it stands.
        if (!self || !record.Completed() || !record.value.exists) return;
        const engine::DocumentValue* stored = engine::FindField(record.value.fields, "FinishTime");
        if (!stored) return;
        const std::optional<double> number = NumberOf(*stored);
        if (!number) return;
        const float result = static_cast<float>(*number);
        // Written as a negation so that not-a-number is turned away too; `result <= 0` would let
        // it through. A result of 0 or less gets no rank.
        if (!(result > 0)) return;
        // The rank is the number of better records plus one: 4 better records give rank 5. The
        // count is capped at one below int's maximum before the 1 is added, so the sum cannot
        // overflow.
        engine::DocumentDatabase::Done<std::size_t> ranked = [self, masked,
                                                              result](engine::TaskResult<std::size_t> better) {
            ScoreShowManager* board = self.Get();
            if (!board || !better.Completed()) return;
            // Records with an equal result are not counted, so equal results share a rank.
            const int rank =
                static_cast<int>(std::min<std::size_t>(better.value, std::numeric_limits<int>::max() - 1)) + 1;
            // The wrong answers come from the holder at the time of the answer, not from the
            // stored record.
            const NickNameHolder* h = NickNameHolder::Instance.Get();
            board->WriteOwnLine(rank, masked, result, h ? h->TotalWrongQuestCount : 0);
        };
        // UserData::ToFields stores a float widened to double. Reading such a value into a float
        // and widening it again gives exactly the stored number, so the player's own record is not
        // counted as better than itself.
        engine::Documents::Current().CountGreaterThan(collection, "FinishTime", static_cast<double>(result),
                                                      std::move(ranked));
    };
    engine::Documents::Current().Get(collectionName, nickName, std::move(done));
}

// A failed query returns before RemoveRows, so the rows of the previous fill stay. Ranks follow
// the order of the answer and skip what is left out: if the second of three documents is
// unreadable, the third gets rank 2.
void ScoreShowManager::OnTopList(engine::TaskResult<std::vector<engine::Document>> result) {
    if (!result.Completed()) return;
    try {
        RemoveRows();
        int rank = 1;
        for (const engine::Document& document : result.value) {
            // A try for each document, so an exception costs one row and not the rest of the list.
            try {
                const std::optional<ReadRow> row = ReadDocument(document);
                // Negative results are kept in the records but never listed; not-a-number counts as below.
                if (!row || !(row->result >= 0)) continue;
                if (AddRow(rank, row->name, row->result, row->wrong)) ++rank;
            } catch (const std::exception&) {
                // A document that cannot be shown is left out, and takes no rank.
            }
        }
    } catch (const std::exception& e) {
        engine::LogError("Hata: {}", e.what());
    }
}

bool ScoreShowManager::AddRow(int rank, const std::string& name, float result, int wrong) {
    if (!scoreEntryTemplate || !contentParent) return true;
    engine::GameObject& row = world().Instantiate(scoreEntryTemplate, contentParent.Get());
    SpawnedObjects.emplace_back(row);
    const std::string masked = GetMaskedName(name);
    if (ScoreEntry* entry = row.GetComponentInChildren<ScoreEntry>(true)) entry->SetValues(rank, masked, result, wrong);
    const NickNameHolder* holder = NickNameHolder::Instance.Get();
    // The full names are compared, because different names can share a mask: "Ayşe" and "Ayşen"
    // both show as "Ayş*****". On a match the own line repeats the row, rank included.
    if (holder && name == holder->NickName) WriteOwnLine(rank, masked, result, wrong);
    return true;
}

void ScoreShowManager::WriteOwnLine(int rank, const std::string& name, float result, int wrong) {
    if (ScoreEntry* own = PlayerScoreArea.Get()) own->SetValues(rank, name, result, wrong);
}

// A row may already be gone, so each Ref is tested before Destroy. Clearing the list makes a
// second call harmless.
void ScoreShowManager::RemoveRows() {
    for (const engine::Ref<engine::GameObject>& row : SpawnedObjects)
        if (engine::GameObject* o = row.Get()) world().Destroy(*o);
    SpawnedObjects.clear();
}

void ScoreShowManager::ClearAndClose() {
    RemoveRows();
    if (engine::GameObject* board = Canvas.Get()) board->SetActive(false);
    // The board no longer holds the cursor; whoever closes it settles where the cursor goes.
    CursorKeeper::Of(world()).Release(*this);
}

// Handles the cursor only; the rows and the panel are left to ClearAndClose.
void ScoreShowManager::LockCursor() {
    // Not the lock saved at opening: the menu, a close-up or another open panel may have come since.
    CursorKeeper& keeper = CursorKeeper::Of(world());
    keeper.Release(*this);
    keeper.Settle();
}

// The text is parsed as 64 bits and checked against int's range before narrowing, so "3000000000"
// is ignored like text that is no number. Without a holder the line shows "Pla*****" with zeros.
void ScoreShowManager::OnGetPlayerRankSuccess(const std::string& rankString) {
    const std::optional<std::int64_t> rank = engine::ParseInteger(rankString);
    if (!rank || *rank < std::numeric_limits<int>::min() || *rank > std::numeric_limits<int>::max()) return;
    const NickNameHolder* holder = NickNameHolder::Instance.Get();
    WriteOwnLine(static_cast<int>(*rank), GetMaskedName(holder ? holder->NickName : "Player"),
                 holder ? holder->TotalFinishTime : 0, holder ? holder->TotalWrongQuestCount : 0);
}

void ScoreShowManager::OnGetPlayerRankError(const std::string& error) {
    engine::LogError("{}", error);
}

}  // namespace filiz
