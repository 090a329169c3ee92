#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input_event.h"

namespace engine {
class Transform;
}

#include "app/game_host.h"
#include "app/options.h"
#include "app/scripted_record.h"

namespace filiz {

/// Plays scenes as a person would: only key, mouse and touch events into the input queue.
class ScriptedPlayer {
public:
    ScriptedPlayer(GameHost& host, const PlaythroughOptions& options)
        : host_(host), options_(options), dice_(options.seed) {}
    /// Plays the chosen scenes; returns the exit code.
    int Run();

    // The hands and eyes, for the steps that other files script.
    void Press(engine::Key key);
    void Hold(engine::Key key, bool down);
    /// Taps the named interface element where it can be seen; false when it is hidden or covered.
    bool Tap(const std::string& element);
    void Finger(int64_t id, engine::InputEvent::Type type, engine::Vec2 at);
    void Frame();
    /// Clicks the named element where it can be seen: a tap on a touch device; on a desktop the mouse goes there,
    /// rests a frame, and clicks. False when it is hidden or covered.
    bool Click(const std::string& element);
    /// Lets `seconds` of game time go by.
    void Wait(double seconds);
    /// Frames until `seen` holds, for at most `seconds` of game time; false when it did not.
    bool WaitFor(double seconds, const std::function<bool()>& seen);
    /// Whether the named element is on screen and uncovered, as a person sees it.
    [[nodiscard]] bool Sees(const std::string& element);
    /// A button that can be seen and answers a press.
    [[nodiscard]] bool SeesReady(const std::string& element);
    [[nodiscard]] engine::World& world() { return host_.world(); }
    [[nodiscard]] bool touch() const { return options_.touch; }
    [[nodiscard]] bool QuitRequested() const { return host_.QuitRequested(); }
    [[nodiscard]] const PlaythroughOptions& options() const { return options_; }
    /// Random input is being fed at a quest's start, or what it left is being put right.
    [[nodiscard]] bool PlayingAtRandom() const { return atRandom_; }
    /// What this player has counted of its play so far, in every run: the play time and the wrong answers.
    [[nodiscard]] const RunTally& tally() const { return tally_; }
    /// A script calls this for each answer it gives wrongly on purpose.
    void CountWrongAnswer() { ++tally_.wrongAnswers; }
    /// The script of the run's last quest calls this as it gives the last answer, whose frame works out the
    /// run's result: the play time counted up to that frame is the time the result must count.
    void NoteTheLastAnswer() { answerTally_ = tally_; }
    /// Saves a picture named for the scene and the moment, when pictures were asked for.
    void Shot(const std::string& scene, const std::string& moment);

    // Hands and eyes in a close-up, where the world itself is played with.
    /// Where a point of the world shows through the main camera, in pixels from the bottom left; empty when it is
    /// behind the camera or off the screen.
    [[nodiscard]] std::optional<engine::Vec2> ScreenPointOf(engine::Vec3 at);
    /// On a desktop the mouse goes to a screen point, and a frame passes; a touch device has no pointer to move.
    void PointAt(engine::Vec2 at);
    /// A press at a screen point: a tap on a touch device; on a desktop the mouse goes there, rests a frame and
    /// clicks.
    void PressAt(engine::Vec2 at);
    /// Presses at `from`, moves to `to` over `seconds` a frame at a time, and lets go: a finger on a touch device,
    /// the left mouse button on a desktop.
    void DragBetween(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// Pushes the on-screen move stick: x to the right, y forward, each -1 to 1; a zero vector lets it go.
    /// False when the stick is not on screen.
    bool PushStick(engine::Vec2 direction);
    /// Uses what the child stands at: E, or the use button on a touch device.
    void Use();
    // Walking, for a mission played over a wide place.
    /// One frame's steering along the path guide's line, as the walk between quests steers: the camera (or the
    /// move stick) turns towards the line's next corner, or `straightAt` when given, and the child walks once it
    /// faces it. The caller lets the frame pass. False when there is no guide, child or camera yet.
    bool StepAlongTheGuide(std::optional<engine::Vec3> straightAt = std::nullopt);
    /// Moves the mouse for one frame to turn the view towards a heading `turn` radians to the right of the
    /// camera's, by a part of the way in proportion to the frame's length.
    void TurnTheView(float turn);
    /// Lets go of the walking key and the move stick.
    void StopWalking();
    /// Walks backwards for a moment, away from what holds the child, and stops.
    void StepBack(double seconds);
    /// One frame's steering towards what the path guide leads to: along its line, and straight at it once the child
    /// has stood near it a few seconds without reaching it. The caller lets the frame pass.
    void WalkToTheGuidesTarget();
    /// Stops walking, lets the child come to rest, and uses what is in reach if it is still `target`; false, having
    /// used nothing, when the child has slid or turned away from it (or it has wandered off) and should walk on.
    /// `before` runs just before the press.
    bool StopAndUse(const engine::Transform& target, const std::function<void()>& before = {});
    /// What the child's checker has found, whose prompt shows; null when nothing is in reach.
    [[nodiscard]] engine::Component* InReach();

    /// Walks along the path guide until `arrived` holds, for at most `seconds` of game time, and stands still; false
    /// when it did not arrive.
    bool WalkAlongTheGuideUntil(double seconds, const std::function<bool()>& arrived);

private:
    /// One whole run from the menu to the leaderboard and back to the menu, the stored record checked at its end;
    /// false with the reason in `failure`.
    bool PlayTheWholeRun(int run, std::string& failure);
    /// Where a run stopped, for a scene that has reported why.
    static bool Failed(std::string& failure, const std::string& scene);
    /// Adds what the world holds now to the digest of the end state, under `moment`, when a digest was asked for,
    /// and writes the digest out; false with the reason in `failure` when it cannot be written.
    bool NoteTheState(const std::string& moment, std::string& failure);
    /// Plays a scene, loading it first unless it is already the active one; with `quests` above 0 it stops after
    /// finishing that many of the scene's quests.
    bool PlayScene(const std::string& name, bool load = true, int quests = 0);
    /// Follows the path guide to each quest's place, opening doors on the way, and plays the missions there; stops
    /// after `most` quests when it is above 0. False when a quest does not end in its time.
    bool WalkTheQuests(const std::string& scene, int most = 0);
    /// After a level's last quest: the scene that the level leads on to, once it has loaded; empty when none
    /// comes within a few seconds.
    std::string FollowTheLevelOn(const std::string& from);
    /// After a level: whether it was the run's last, which opens the leaderboard and leads back to the main menu
    /// with the board still open. Then `ended` is set, the menu has come, and the board has been seen there and
    /// closed with the free cursor. False with the reason in `failure` when the end went wrong.
    bool MeetTheEndOfTheRun(bool& ended, std::string& failure);
    /// Seeded random input for `seconds` of game time: keys held and let go, the mouse moved, clicked and
    /// dragged, fingers tapped and dragged, text typed and the window resized. It never presses what leaves the
    /// run, and it lets go of everything at the end.
    void Monkey(double seconds);
    /// After the random input, as a person would: the window back to its size, and the pause, panels and close-ups
    /// that it opened closed again. False with the reason in `failure` when something stays open.
    bool TidyUpAfterTheMonkey(std::string& failure);
    /// Where the child stands and what holds it, for a report of a quest that did not end.
    [[nodiscard]] std::string WhatTheChildSees();
    /// Whether a press at this screen point would reach a button that leaves the run (the main menu, the exit).
    [[nodiscard]] bool LeavesTheRun(engine::Vec2 at);

    GameHost& host_;
    PlaythroughOptions options_;
    std::vector<engine::Key> held_;
    bool stickHeld_ = false;
    const engine::Transform* nearTarget_ = nullptr;  ///< the guide's target the child stood near
    double nearSince_ = 0;                           ///< game time it came near
    bool atRandom_ = false;
    engine::Random dice_{1};  ///< the random input's own source, seeded from the run's seed
    RunTally tally_;
    RunTally answerTally_;  ///< the tally when the run's last answer was given
    std::string stateDigest_;
};

}  // namespace filiz
