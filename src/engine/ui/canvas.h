#pragma once
// The root of an interface: a screen overlay scaled from a reference resolution, or a rectangle placed in the
// world. Canvases draw in ascending sort order, and the topmost takes the pointer first.
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

enum class CanvasRenderMode : uint8_t { ScreenOverlay, WorldSpace };

class Canvas final : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenOverlay;
    int sortOrder = 0;
    /// The screen for which the layout is made; other screens scale it.
    Vec2 referenceResolution{1280, 720};
    /// 0 scales with the width, 1 with the height, between them a blend in logarithmic space.
    float matchWidthOrHeight = 0.5f;
    /// A world-space canvas: screen pixels drawn per canvas unit before projection, for crisp text.
    float worldPixelsPerUnit = 2.0f;

    /// Screen pixels per canvas unit for a screen of the given size.
    [[nodiscard]] float ScaleFor(Vec2 screenSize) const;
    /// The scale of the last layout.
    [[nodiscard]] float scaleFactor() const { return scale_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    float scale_ = 1;
    uint64_t order_ = 0;  ///< when it was enabled, to keep ties in a stable order
};

/// Fades and gates a part of the interface: alpha multiplies, and interactable and blocksRaycasts combine with
/// those of the groups above unless the group ignores its parents.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

/// Clips what its children draw, and where they take the pointer, to its rectangle.
class RectMask final : public Component {};

/// The groups' alpha, interactable and raycast flags that hold for an object.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
[[nodiscard]] GroupState EffectiveGroupState(const GameObject& object);

}  // namespace engine
