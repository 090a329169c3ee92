#pragma once
// What every level does with its missions' builders: builds each in the level's fixed order and appends to the
// giver's list the entries that came with a quest; a builder that gave none is not in the level yet.
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/quests/quest_giver.h"
#include "scenes/common/level_kit.h"

namespace filiz {

/// Returns how many missions were added. `Context` has the level's kit as `kit`.
template <typename Context>
int AddMissionsInOrder(Context& context,
                       std::initializer_list<std::type_identity_t<void (*)(Context&, QuestData&)>> inOrder) {
    std::vector<QuestData>& list = context.kit.giver->questList;
    int built = 0;
    for (auto build : inOrder) {
        QuestData entry;
        build(context, entry);
        if (!entry.questISO) continue;
        list.push_back(std::move(entry));
        ++built;
    }
    return built;
}

}  // namespace filiz
