#pragma once
// The leaderboard: the best results of the players' collection, how many players have a record, and the own
// line with its rank. Names are always shown masked, and literally. It never writes to the database.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/storage/document_database.h"
#include "game/accounts/user_data.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace filiz {

class LocalizationTitleSetter;

/// One row of the board, or the own line.
class ScoreEntry : public engine::Component {
public:
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> usernameText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> wrongText;

    /// Fills each label that is set; the name as given, the result with two decimals and "s".
    void SetValues(int rank, const std::string& username, float time, int WrongCount);
    /// "{0:F2}s", written the same under every locale.
    [[nodiscard]] static std::string FormatTime(float time);
};

class ScoreShowManager : public engine::Component {
public:
    static engine::Ref<ScoreShowManager> Instance;

    /// Records asked for the list.
    int topCount = 10;
    /// One list row; carries a `ScoreEntry`.
    engine::Template scoreEntryTemplate;
    engine::Ref<engine::Transform> contentParent;
    /// The board: shown on opening, hidden on closing.
    engine::Ref<engine::GameObject> Canvas;
    /// Receives the number of players.
    engine::Ref<LocalizationTitleSetter> totalEntriesText;
    engine::Ref<ScoreEntry> PlayerScoreArea;
    std::string collectionName = kScoreCollection;
    /// Rows made by the last fill.
    std::vector<engine::Ref<engine::GameObject>> SpawnedObjects;
    /// The cursor's lock when the board opened.
    engine::CursorLockMode SavedMode = engine::CursorLockMode::Locked;

    /// Opens the board and starts every query.
    void GetScores();
    /// Removes the rows and hides the board.
    void ClearAndClose();
    /// The board's close: gives the cursor back to whatever the situation asks.
    void LockCursor();
    /// Asks for the number of players.
    void GetTotalEntryCount();
    /// Writes the own line with the rank, if the text is a decimal integer.
    void OnGetPlayerRankSuccess(const std::string& rankString);
    void OnGetPlayerRankError(const std::string& error);

    /// The first 3 characters (whole characters) followed by "*****"; "*****" alone for an empty name.
    [[nodiscard]] static std::string GetMaskedName(std::string_view name);

    void Awake() override;

private:
    void StartOwnLine();
    void OnTopList(engine::TaskResult<std::vector<engine::Document>> result);
    void OnCount(engine::TaskResult<std::size_t> result);
    void RemoveRows();
    /// Makes one row; false when the row could not be made and the rank must not advance.
    bool AddRow(int rank, const std::string& name, float result, int wrong);
    void WriteOwnLine(int rank, const std::string& name, float result, int wrong);
};

/// Sits beside the board; its maintenance command does nothing.
class ScoreMigrationManager : public engine::Component {
public:
    /// "Update All Scores to New Formula"
    void UpdateAllScoresToNewFormula() {}

protected:
    void ExposeMethods(engine::MethodList& methods) override {
        methods.Add("Update All Scores to New Formula", [this] { UpdateAllScoresToNewFormula(); });
    }
};

/// Sits beside the board; its maintenance command does nothing.
class SimpleBackupManager : public engine::Component {
public:
    /// "Backup Data to JSON File"
    void BackupDataToJsonFile() {}

protected:
    void ExposeMethods(engine::MethodList& methods) override {
        methods.Add("Backup Data to JSON File", [this] { BackupDataToJsonFile(); });
    }
};

}  // namespace filiz
