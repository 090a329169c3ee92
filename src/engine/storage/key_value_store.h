#pragma once
// Small values that outlive a run (best scores, the chosen language, volumes), kept by key in one SQLite file.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// Integers, floats and strings by key. Every change is written through at once, so nothing is lost when the game
/// is closed without warning. A key holds one type at a time; reading it as another gives the default.
///
/// A file that is damaged is kept aside under a new name and a new one begun; a file that cannot be written gives
/// one warning and the store goes on in memory, so the game always plays. For the main thread only.
class KeyValueStore {
public:
    /// Opens or creates the store in `file`, creating its folder. Never fails; see `IsPersistent`.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
    /// A store that keeps nothing beyond its own life; for tests and as the default.
    static std::unique_ptr<KeyValueStore> InMemory();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    void SetInt(const std::string& key, int value);
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetString(const std::string& key, const std::string& value);
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    [[nodiscard]] bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Whether changes still reach a file: false for an in-memory store and after a write has failed.
    [[nodiscard]] bool IsPersistent() const;
    /// Whether the store was opened on a file and can no longer save to it, so that the player may be told that
    /// their progress lasts only until the game closes. False for an in-memory store.
    [[nodiscard]] bool SavingFailed() const;

private:
    struct Impl;
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

/// The store that every scene uses. The app installs one on the player's data folder; until then, and in tests,
/// it is a fresh in-memory one.
class Prefs {
public:
    static KeyValueStore& Current();
    /// Replaces the current store; null puts back a fresh in-memory one.
    static void Install(std::unique_ptr<KeyValueStore> store);
};

}  // namespace engine
