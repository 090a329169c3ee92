/*
 * Turns a trigger contact into a quest's completion, once the quest's state and the collider's tag
 * allow it.
 */
#include "scenes/home/room_arrival.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"

namespace filiz {

void RoomArrival::OnTriggerEnter(engine::Collider& other) {
    // Entering early has no lasting effect: the player must enter again once the quest is active.
    if (!quest || !quest->isActive || quest->isCompleted) return;
    if (!other.gameObject().CompareTag("Player")) return;
    CompleteQuest(*quest);
}

}  // namespace filiz
