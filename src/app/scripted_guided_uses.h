#pragma once
// How the scripted player goes round a mission of many places in the open, as a child does: it follows the path
// guide to the place it leads to, uses it once its prompt shows, and walks on to the next until none is left.
#include <functional>
#include <string>

namespace filiz {

class ScriptedPlayer;

/// One round of uses along the path guide.
struct GuidedUses {
    double seconds = 100;             ///< game time for the whole round, walking included
    std::function<int()> left;        ///< how many places still wait, as seen; the round ends at none
    std::string notAllInTime;         ///< the failure when time runs out: "not every fire was put out in time"
    std::string useShowedNothing;     ///< the failure when a use does not lower `left`
    std::function<void(int)> before;  ///< with how many were used so far, just before the next use; may be empty
    /// With how many have been used, once `left` has dropped; false ends the round, with the reason set.
    std::function<bool(int, std::string&)> after;
};

/// Plays the round; false with the reason in `failure`.
bool UseEachPlaceTheGuideLeadsTo(ScriptedPlayer& player, const GuidedUses& round, std::string& failure);

}  // namespace filiz
