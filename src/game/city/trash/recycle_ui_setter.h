#pragma once
// The trash counter panel: a row per kind with the number of items of that kind picked up so far.
#include <vector>

#include "engine/scene/component.h"
#include "game/city/trash/trash_type.h"

namespace engine {
class Text;
}

namespace filiz {

struct RecycleUIData {
    TrashType trashType = TrashType::Paper;
    engine::Ref<engine::Text> AmountText;
    int amount = 0;  ///< the running count the row shows

    /// Adds to the count and shows the new value.
    void SetAmount(int add);
};

class RecycleUISetter : public engine::Component {
public:
    /// The scene's panel; a second one that wakes while the first exists destroys its own object.
    static const engine::Ref<RecycleUISetter>& Instance;
    std::vector<RecycleUIData> UIDatas;

    /// Adds `amount` to the first row of the kind; nothing when there is none.
    void SetData(TrashType type, int amount);

    void Awake() override;

private:
    static engine::Ref<RecycleUISetter> instance_;
};

}  // namespace filiz
