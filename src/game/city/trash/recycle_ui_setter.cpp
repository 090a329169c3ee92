/*
 * Keeps a running count per trash kind and writes it into that kind's row, reached through the
 * static Instance that Awake fills.
 */
#include "game/city/trash/recycle_ui_setter.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace filiz {

engine::Ref<RecycleUISetter> RecycleUISetter::instance_;
const engine::Ref<RecycleUISetter>& RecycleUISetter::Instance = RecycleUISetter::instance_;

void RecycleUIData::SetAmount(int add) {
    amount += add;
    // A row without a text still counts; with one, a count of 2 plus 1 shows as "3".
    if (AmountText) AmountText->text = std::to_string(amount);
}

void RecycleUISetter::Awake() {
    if (instance_ && instance_.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void RecycleUISetter::SetData(TrashType type, int amount) {
    for (RecycleUIData& row : UIDatas) {
        if (row.trashType != type) continue;
        row.SetAmount(amount);
        return;
    }
}

}  // namespace filiz
