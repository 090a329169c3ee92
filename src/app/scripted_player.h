#pragma once
#include <string>

#include "app/game_host.h"
#include "app/options.h"

namespace filiz {

/// Plays scenes as a person would: only key, mouse and touch events into the input queue.
class ScriptedPlayer {
public:
    ScriptedPlayer(GameHost& host, const PlaythroughOptions& options) : host_(host), options_(options) {}
    /// Plays the chosen scenes; returns the exit code.
    int Run();

private:
    bool PlayScene(const std::string& name);
    void Frame();
    void Shot(const std::string& scene, const std::string& moment);
    void Monkey(double seconds);

    GameHost& host_;
    PlaythroughOptions options_;
};

}  // namespace filiz
