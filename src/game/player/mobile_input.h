#pragma once
// Touch or desktop: decided once at the start screen and stored, read by the level scenes.
#include "engine/scene/component.h"

namespace filiz {

/// Decides the input mode when it wakes and stores it under "UsingMobileControls".
class MobileInputChecker : public engine::Component {
public:
    engine::Ref<engine::GameObject> NickNameApply;  ///< the nickname confirm button, shown on touch devices only
    bool forceMobileInEditor = false;               ///< kept for the scene data; the game ignores it

    void Awake() override;
    /// Decides, logs, stores and shows or hides the confirm button.
    void CheckPlatform();
    /// Whether this device plays by touch.
    [[nodiscard]] bool IsMobile() const;
};

/// Hides its own object (the touch controls) in desktop mode; can free the cursor once.
class MobileInputGetter : public engine::Component {
public:
    bool UnlockCursor = false;

    void Start() override;
    void Update() override;
};

/// The stored input mode: true for touch.
[[nodiscard]] bool StoredMobileMode();

}  // namespace filiz
