/*
 * Sizes are measured from the leaves up, and children are placed from the parent down.
 * PreferredSizeOf asks an object's group for its Preferred size, which calls PreferredSizeOf on
 * the children in a row or column, so nested groups are measured recursively. Arrange then reads
 * the group's own rectangle and writes those of its direct children, so an outer group has to be
 * arranged before the groups inside it. Both steps take their children from LayoutChildren, which
 * keeps them agreed on who takes up room.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parts.h"

namespace engine {
namespace {

// Relies on the enumerators running row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 and
// 5 / 3 = 1 give (1, 0.5). Reordering ChildAlignment would break this.
Vec2 AlignmentFactors(ChildAlignment a) {
    const int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};  // x from the left, y from the top
}

/// Puts a child at (x, y) from the parent's top left with the given size, whatever its anchors were.
void PlaceChild(RectTransform& child, float x, float y, Vec2 size) {
    // With both anchors on the parent's top left corner, sizeDelta is the size itself and the
    // position runs from that corner to the pivot, y upward. A 100 by 40 child with a centred
    // pivot placed at (10, 20) gets the position (60, -40).
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = {x + child.pivot.x * size.x, -(y + (1 - child.pivot.y) * size.y)};
}

}  // namespace

std::vector<RectTransform*> LayoutChildren(const GameObject& object) {
    std::vector<RectTransform*> out;
    for (Transform* t : object.transform().children()) {
        GameObject& child = t->gameObject();
        if (!child.activeSelf()) continue;
        const UiParts& parts = UiPartsOf(child);
        RectTransform* rt = parts.rect;
        if (!rt) continue;
        // A disabled layout element has no say, so its ignoreLayout leaves the child in.
        if (const LayoutElement* e = parts.element; e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

Vec2 PreferredSizeOf(GameObject& object, LayoutContext& context, float width) {
    Vec2 size{0, 0};
    const UiParts parts = UiPartsOf(object);
    if (LayoutGroup* group = parts.group; group && group->enabled()) {
        size = group->Preferred(context, width);
    } else {
        // Graphics on one object share its rectangle, so the largest extent on each axis counts,
        // not the sum.
        for (Graphic* g : parts.graphics) {
            if (g->enabled()) size = glm::max(size, g->PreferredSize(context.text, width, context.scale));
        }
    }
    if (const LayoutElement* e = parts.element; e && e->enabled()) {
        // Zero is a real override; only a negative value keeps the measured size. The minimum is
        // applied last and so beats the preferred size: 50 preferred with a minimum of 80 gives
        // 80.
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
        size.x = std::max(size.x, e->minWidth);
        size.y = std::max(size.y, e->minHeight);
    }
    return size;
}

void LayoutElement::Awake() {
    RequireRect(gameObject());
}
void LayoutGroup::Awake() {
    RequireRect(gameObject());
}

void ContentSizeFitter::Awake() {
    RequireRect(gameObject());
}

Vec2 HorizontalOrVerticalLayoutGroup::Preferred(LayoutContext& context, float width) {
    const auto children = LayoutChildren(gameObject());
    const Vec2 own = RequireRect(gameObject()).rect().Size();
    const float innerWidth = width > 0 ? std::max(0.0f, width - padding.left - padding.right) : 0;
    float along = 0, across = 0;
    for (RectTransform* child : children) {
        Vec2 size;
        if (vertical_) {
            const Vec2 current = child->SizeIn(own);
            const float w = childControlWidth ? innerWidth : current.x;
            size = PreferredSizeOf(child->gameObject(), context, w);
            if (!childControlWidth) size.x = current.x;
            if (!childControlHeight) size.y = current.y;
            along += size.y;
            across = std::max(across, size.x);
        } else {
            const Vec2 current = child->SizeIn(own);
            // The natural width comes first, with 0 for no limit; the height is then measured
            // again at the width settled on, since wrapped text grows taller as it gets narrower.
            size = PreferredSizeOf(child->gameObject(), context, 0);
            if (!childControlWidth) size.x = current.x;
            if (childControlHeight) {
                size.y = PreferredSizeOf(child->gameObject(), context, size.x).y;
            } else {
                size.y = current.y;
            }
            along += size.x;
            across = std::max(across, size.y);
        }
    }
    // Three children with a spacing of 10 add 20. The test matters because size() is unsigned, and
    // size() - 1 would wrap round for an empty group.
    if (!children.empty()) along += spacing * float(children.size() - 1);
    if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
    return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Arrange(LayoutContext& context) {
    RectTransform& self = RequireRect(gameObject());
    const auto children = LayoutChildren(gameObject());
    if (children.empty()) return;
    const Vec2 inner{std::max(0.0f, self.rect().width - padding.left - padding.right),
                     std::max(0.0f, self.rect().height - padding.top - padding.bottom)};
    const int a = vertical_ ? 1 : 0;  // the axis children follow each other along
    const int c = 1 - a;
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    std::vector<Vec2> sizes;
    std::vector<float> flexible;
    float total = spacing * float(children.size() - 1);
    float flexibleSum = 0;
    for (RectTransform* child : children) {
        Vec2 size = child->SizeIn(self.rect().Size());
        const LayoutElement* e = UiPartsOf(child->gameObject()).element;
        const float flexAlong = e && e->enabled() ? (vertical_ ? e->flexibleHeight : e->flexibleWidth) : -1;
        const float flexAcross = e && e->enabled() ? (vertical_ ? e->flexibleWidth : e->flexibleHeight) : -1;
        if (vertical_) {
            if (controlAcross) {
                // A child that neither expands nor flexes across keeps its preferred width, but
                // never more than the column offers. The width has to be settled before the height
                // is measured from it.
                size.x = expandAcross || flexAcross > 0
                             ? inner.x
                             : std::min(inner.x, PreferredSizeOf(child->gameObject(), context, 0).x);
            }
            if (controlAlong) size.y = PreferredSizeOf(child->gameObject(), context, size.x).y;
        } else {
            if (controlAlong) size.x = PreferredSizeOf(child->gameObject(), context, 0).x;
            if (controlAcross) {
                size.y =
                    expandAcross || flexAcross > 0 ? inner.y : PreferredSizeOf(child->gameObject(), context, size.x).y;
            }
        }
        // A child's own flexible value wins over the plain share of 1 that force expand gives. A
        // size the group doesn't control gets no share, so it is never stretched along the axis.
        const float flex = controlAlong ? (flexAlong > 0 ? flexAlong : (expandAlong ? 1.0f : 0.0f)) : 0.0f;
        flexible.push_back(flex);
        flexibleSum += flex;
        sizes.push_back(size);
        total += size[a];
    }
    // Only spare room is shared out; children that need more than the group has are not shrunk.
    // With 300 inside, children of 50 and 100 and a spacing of 10, 140 is left; shares of 1 and 3
    // make them 85 and 205.
    const float room = inner[a] - total;
    if (room > 0 && flexibleSum > 0) {
        for (size_t i = 0; i < sizes.size(); ++i) sizes[i][a] += room * flexible[i] / flexibleSum;
        total = inner[a];
    }
    const Vec2 align = AlignmentFactors(childAlignment);
    // Alignment moves the run of children as a whole. When they overflow, the clamp keeps the
    // first one at the leading padding and the excess runs out at the far end.
    float pos = (a == 1 ? padding.top : padding.left) + std::max(0.0f, inner[a] - total) * align[a];
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = sizes[i];
        const float crossOffset = (c == 1 ? padding.top : padding.left) + (inner[c] - size[c]) * align[c];
        if (vertical_) {
            PlaceChild(*children[i], crossOffset, pos, size);
        } else {
            PlaceChild(*children[i], pos, crossOffset, size);
        }
        pos += size[a] + spacing;
    }
}

int GridLayoutGroup::Columns(float width, int children) const {
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            const int rows = std::max(1, constraintCount);
            // Rounds up, so 7 children in 3 rows take 3 columns.
            return std::max(1, (children + rows - 1) / rows);
        }
        case Constraint::Flexible:
            break;
    }
    const float inner = width - padding.left - padding.right;
    // With no usable width, as when Preferred is asked with a width of 0, the children all go in
    // one row.
    if (inner <= 0) return std::max(1, children);
    // One spacing is added because the last column has none after it: 320 inside with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3. The small term keeps rounding error from losing a
    // column that fits exactly.
    return std::max(1, int(std::floor((inner + spacing.x) / (cellSize.x + spacing.x) + 1e-4f)));
}

Vec2 GridLayoutGroup::Preferred(LayoutContext&, float width) {
    const int n = int(LayoutChildren(gameObject()).size());
    // At least one column is kept so that the division below is valid; an empty grid still asks
    // for one cell's width, but no rows.
    const int columns = std::min(std::max(n, 1), Columns(width, n));
    const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    return {padding.left + padding.right + columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange(LayoutContext&) {
    RectTransform& self = RequireRect(gameObject());
    const auto children = LayoutChildren(gameObject());
    const int n = int(children.size());
    if (n == 0) return;
    // Capped at the number of children, so that alignment centres the columns in use and not empty
    // ones.
    const int columns = std::min(n, Columns(self.rect().width, n));
    const int rows = (n + columns - 1) / columns;
    const Vec2 used{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 inner{self.rect().width - padding.left - padding.right,
                     self.rect().height - padding.top - padding.bottom};
    const Vec2 align = AlignmentFactors(childAlignment);
    const Vec2 start{padding.left + std::max(0.0f, inner.x - used.x) * align.x,
                     padding.top + std::max(0.0f, inner.y - used.y) * align.y};
    for (int i = 0; i < n; ++i) {
        // Cells fill from left to right, then downward.
        const int col = i % columns, row = i / columns;
        PlaceChild(*children[size_t(i)], start.x + col * (cellSize.x + spacing.x),
                   start.y + row * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace engine
