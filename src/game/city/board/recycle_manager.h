#pragma once
// The cork board's objects and its completion: once no object can be dragged and no glide is still running, the
// quest's card is given, the quest removed, the next one given and `onComplate` raised, once.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class QuestISO;
class RecycleableObjectInteraction;

class RecycleManager : public engine::Component {
public:
    /// The local store's key that says the player uses the on-screen controls (1).
    static constexpr const char* kMobileControlsKey = "UsingMobileControls";

    /// The board's objects; each appends itself when it starts.
    std::vector<engine::Ref<RecycleableObjectInteraction>> RecycleableObjects;
    /// Set by every manager when it wakes.
    static engine::Ref<RecycleManager> Instance;
    QuestISO* myquest = nullptr;
    /// Raised at completion; the scene ends the board view with it.
    engine::Event<> onComplate;
    /// Shown again at completion on a touch device.
    engine::Ref<engine::GameObject> MobileButtons;
    bool isInMobile = false;  ///< read from the local store when the manager wakes

    /// Completes the board when no object can be dragged or is gliding; only the first completion counts.
    void CheckAllObjects();
    [[nodiscard]] bool IsCompleted() const { return completed_; }

    void Awake() override;

private:
    bool completed_ = false;
};

}  // namespace filiz
