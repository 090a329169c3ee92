#pragma once
// Automatic layout. A layout group places and sizes its children in a column, a row or a grid; a content size
// fitter sizes its own element to what its content prefers; a layout element overrides what an element prefers
// or takes it out of layout. Sizes are in canvas units.
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;
class TextEngine;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;  ///< below 0: what the content prefers
    float preferredHeight = -1;
    float minWidth = -1;
    float minHeight = -1;
    float flexibleWidth = -1;   ///< above 0: takes a share of the room left over in a row
    float flexibleHeight = -1;  ///< above 0: takes a share of the room left over in a column

    void Awake() override;
};

/// What the layout pass passes down: the fonts, and the pixels per canvas unit of the canvas.
struct LayoutContext {
    TextEngine& text;
    float scale = 1;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    void Awake() override;
    /// The size the group would like when `width` (0: any) is available.
    [[nodiscard]] virtual Vec2 Preferred(LayoutContext& context, float width) = 0;
    /// Places the children inside the group's rectangle, as of its last computation.
    virtual void Arrange(LayoutContext& context) = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = false;

    [[nodiscard]] Vec2 Preferred(LayoutContext& context, float width) override;
    void Arrange(LayoutContext& context) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    [[nodiscard]] Vec2 Preferred(LayoutContext& context, float width) override;
    void Arrange(LayoutContext& context) override;

private:
    [[nodiscard]] int Columns(float width, int children) const;
};

class ContentSizeFitter final : public Component {
public:
    enum class FitMode : uint8_t { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Awake() override;
};

/// The size an element would like, from its layout element, its layout group or its graphics, in that order.
[[nodiscard]] Vec2 PreferredSizeOf(GameObject& object, LayoutContext& context, float width);
/// The children that layout places: active, with a rectangle, and not ignoring layout.
[[nodiscard]] std::vector<RectTransform*> LayoutChildren(const GameObject& object);

}  // namespace engine
