/*
 * Runs the interface of a world: lays canvases out, finds what lies under each pointer, sends
 * pointer events and paints draw lists. Layout comes first, because it rebuilds the target list
 * that raycasts search and the rectangles that painting reads; pointer events and drawing
 * therefore both start with a layout of their own. Mouse and touches are turned into samples, and
 * each sample is compared with the state kept for its pointer id to decide on hover, press, drag
 * and click. Textures go through one current sink, and replacing it also replaces the painter and
 * raises the texture generation. The state behind all this sits in Impl, and UiSystem's methods
 * mostly forward to it.
 */
#include "engine/ui/ui_system.h"

#include "engine/render/render_system.h"

#include <algorithm>
#include <map>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/canvas_raster.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_parts.h"

namespace engine {
namespace {

// One rectangle that can be hit. The rectangle and clip are in the pixels of the target's own
// canvas: screen pixels for an overlay canvas, plane pixels for a world-space one, so a screen
// point must be converted before it is compared with the latter.
struct Target {
    Ref<GameObject> object;
    Rect rect;
    std::optional<Rect> clip;
    Canvas* canvas = nullptr;
};

// What is remembered about one pointer from frame to frame. Press, click and drag are found
// separately and may be different objects: for a button inside a scrolling list, press and click
// can be the button while drag is the list.
struct Pointer {
    Vec2 position{0};
    Vec2 pressPosition{0};
    std::vector<Ref<GameObject>> hovered;  ///< the hit object and its parents, as last told of an enter
    Ref<GameObject> press, click, drag;
    bool pressing = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool over = false;
};

// What one pointer does in this frame, in the same form for mouse and finger. Only the mouse sets
// hovers, since it points at something even with no button down, while a finger stops pointing
// once it lifts.
struct Sample {
    int64_t id = kMousePointer;
    Vec2 position{0};
    bool down = false, up = false, held = false, hovers = false;
    Vec2 scroll{0};
};

const char* KindName(PointerEventKind kind) {
    switch (kind) {
        case kPointerEnter:
            return "OnPointerEnter";
        case kPointerExit:
            return "OnPointerExit";
        case kPointerDown:
            return "OnPointerDown";
        case kPointerUp:
            return "OnPointerUp";
        case kPointerClick:
            return "OnPointerClick";
        case kBeginDrag:
            return "OnBeginDrag";
        case kDrag:
            return "OnDrag";
        case kEndDrag:
            return "OnEndDrag";
        case kScroll:
            return "OnScroll";
        default:
            return "pointer event";
    }
}

// Expects exactly one kind. The kinds are bits that a handler can combine in its mask, but a
// combination matches no case here and calls nothing.
void Call(PointerHandler& h, PointerEventKind kind, PointerEventData& e) {
    switch (kind) {
        case kPointerEnter:
            h.OnPointerEnter(e);
            break;
        case kPointerExit:
            h.OnPointerExit(e);
            break;
        case kPointerDown:
            h.OnPointerDown(e);
            break;
        case kPointerUp:
            h.OnPointerUp(e);
            break;
        case kPointerClick:
            h.OnPointerClick(e);
            break;
        case kBeginDrag:
            h.OnBeginDrag(e);
            break;
        case kDrag:
            h.OnDrag(e);
            break;
        case kEndDrag:
            h.OnEndDrag(e);
            break;
        case kScroll:
            h.OnScroll(e);
            break;
        default:
            break;
    }
}

// One active, enabled component whose mask has the bit is enough. Disabled handlers do not count,
// so an event can pass on to a parent that does handle it.
bool Handles(const GameObject& o, PointerEventKind kind) {
    for (const auto& c : o.components()) {
        const auto* h = dynamic_cast<const PointerHandler*>(c.get());
        if (h && c->isActiveAndEnabled() && (h->PointerEvents() & kind)) return true;
    }
    return false;
}

// The search begins with the object itself and climbs to the root. If a label without a click
// handler sits in a button that has one, a click on the label finds the button. A null start gives
// null.
GameObject* FindHandler(GameObject* from, PointerEventKind kind) {
    for (GameObject* o = from; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (Handles(*o, kind)) return o;
    }
    return nullptr;
}

/// Passes pictures to the render system, which gives them to the renderer once there is one, and keeps copies so
/// that the interface can also be drawn on the processor.
class RenderSystemSink final : public TextureSink {
public:
    // Both references are only borrowed, so the system and the copies have to outlive this sink.
    RenderSystemSink(RenderSystem& system, MemoryTextureSink& copies) : system_(system), copies_(copies) {}
    TextureId CreateTexture(const Image& image) override {
        const TextureId id = system_.CreateTexture(image);
        // The copy is stored under the id the render system gave out, so one id in a draw list
        // names the same picture in both places.
        copies_.Store(id, image);
        return id;
    }
    void UpdateTexture(TextureId id, const Image& image) override {
        system_.UpdateTexture(id, image);
        copies_.Store(id, image);
    }
    void DestroyTexture(TextureId id) override {
        system_.DestroyTexture(id);
        copies_.DestroyTexture(id);
    }

private:
    RenderSystem& system_;
    MemoryTextureSink& copies_;
};

}  // namespace

struct UiSystem::Impl {
    World& world;
    TextEngine& text = TextEngine::Shared();
    MemoryTextureSink memory;
    // Points at the memory sink, at systemSink or at a sink set from outside. The painter is built
    // on it, so it should change only through UseSink, which keeps the two together.
    TextureSink* sink = &memory;
    std::unique_ptr<RenderSystemSink> systemSink;
    bool sinkChosen = false;  ///< set by SetTextureSink; the render system's is then left alone
    // Goes up whenever the sink is replaced. A texture id means something only together with the
    // generation it was made in, and ReleaseTexture compares the two.
    uint64_t textureGeneration = 1;
    std::unique_ptr<CanvasPainter> painter;
    std::vector<Ref<Canvas>> canvases;
    // Handed out in Register and used to order canvases that have the same sortOrder.
    uint64_t nextOrder = 1;
    std::vector<Target> targets;  ///< topmost first
    std::vector<Ref<ScrollRect>> scrolls;
    std::map<int64_t, Pointer> pointers;
    Ref<GameObject> selected;
    CanvasDrawList screenList;
    std::vector<WorldCanvasDraw> worldLists;
    Overlay overlay;
    // A view-projection set by hand, which takes precedence over the main camera's.
    std::optional<Mat4> camera;
    bool mouseOver = false;

    // The painter can be built here because member initialisers have already pointed the sink at
    // the memory copies.
    explicit Impl(World& w) : world(w) { painter = std::make_unique<CanvasPainter>(text, *sink); }

    [[nodiscard]] Vec2 Screen() const { return world.input().ScreenSize(); }

    // Gives the canvases in drawing order, lowest first. Equal sort orders fall back to
    // registration: canvases registered as 1, 2 and 3 with sort orders 0, 5 and 0 come out as 1,
    // 3, 2.
    std::vector<Canvas*> RootCanvases() const {
        std::vector<Canvas*> out;
        for (const Ref<Canvas>& r : canvases) {
            Canvas* c = r.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            const Transform* parent = c->transform().parent();
            // The search starts at the parent, since from the canvas itself it would find the
            // canvas.
            if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;  // drawn with its parent
            out.push_back(c);
        }
        std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
            return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->order_ < b->order_;
        });
        return out;
    }

    // Layout ----------------------------------------------------------------------------------------------------

    void LayoutNode(GameObject& o, const Rect& parentLocal, const Rect& parentCanvas, Vec2 parentScale,
                    std::optional<Rect> clip, Canvas& canvas, LayoutContext& context, std::vector<Target>& out) {
        // Leaving here skips the whole subtree, so nothing under an inactive object becomes a
        // target and its rectangles are not updated.
        if (!o.activeSelf()) return;
        Rect local = parentLocal, canvasRect = parentCanvas;
        Vec2 scale = parentScale;
        // Everything under a canvas is an interface element, so an object made there without a rectangle gets one.
        if (!UiPartsOf(o).rect) RequireRect(o);
        // Asked for again after RequireRect, because a component added there ends the validity of
        // any earlier reference.
        const UiParts& parts = UiPartsOf(o);
        RectTransform* rt = parts.rect;
        if (rt) {
            // The first computation supplies the width that the fitter below may need.
            rt->Compute(parentLocal, parentCanvas, parentScale, context.scale);
            if (ContentSizeFitter* fit = parts.fitter; fit && fit->enabled()) {
                const bool fitWidth = fit->horizontalFit == ContentSizeFitter::FitMode::PreferredSize;
                const bool fitHeight = fit->verticalFit == ContentSizeFitter::FitMode::PreferredSize;
                if (fitWidth || fitHeight) {
                    // When only the height is fitted, the preferred size is asked for at the width
                    // just computed; when the width is fitted as well, 0 is passed in its place.
                    const Vec2 preferred = PreferredSizeOf(o, context, fitWidth ? 0 : rt->rect().width);
                    if (fitWidth) rt->SetSizeWithCurrentAnchors(0, preferred.x);
                    if (fitHeight) rt->SetSizeWithCurrentAnchors(1, preferred.y);
                    // The fitted size must be worked through again, or the group, the targets and
                    // the children would use the rectangle from before fitting.
                    rt->Compute(parentLocal, parentCanvas, parentScale, context.scale);
                }
            }
            // Runs once this object's own size is settled and before the children are computed
            // further down, so that they pick up what the group arranged.
            if (LayoutGroup* group = parts.group; group && group->enabled()) group->Arrange(context);
            local = rt->rect();
            canvasRect = rt->CanvasRect();
            scale = rt->AccumulatedScale();
            // Added before the children, so a parent precedes its children in the list;
            // LayoutCanvas later reverses it, which puts the children on top.
            AddTargets(o, *rt, clip, canvas, out);
            if (const RectMask* mask = parts.mask; mask && mask->enabled()) {
                // Narrowed only after this object's own target was added, so a mask limits its
                // descendants and not itself. Nested masks intersect. The clip is passed by value,
                // so siblings do not see the change.
                clip = clip ? clip->Intersect(rt->ScreenRect()) : rt->ScreenRect();
            }
            if (ScrollRect* scroll = parts.scroll; scroll && scroll->enabled()) {
                scrolls.emplace_back(scroll);
            }
        }
        for (Transform* child : o.transform().children()) {
            LayoutNode(child->gameObject(), local, canvasRect, scale, clip, canvas, context, out);
        }
    }

    // Adds at most one target however many graphics the object has: the first that is enabled and
    // takes raycasts decides.
    void AddTargets(GameObject& o, RectTransform& rt, const std::optional<Rect>& clip, Canvas& canvas,
                    std::vector<Target>& out) {
        for (Graphic* g : UiPartsOf(o).graphics) {
            if (!g->enabled() || !g->raycastTarget) continue;
            // The group state belongs to the object and not to the graphic, so looking at further
            // graphics could not change the answer.
            if (!EffectiveGroupState(o).blocksRaycasts) return;
            out.push_back({Ref<GameObject>(o), rt.ScreenRect(), clip, &canvas});
            return;
        }
    }

    void LayoutCanvas(Canvas& canvas, std::vector<Target>& out) {
        const float scale = canvas.ScaleFor(Screen());
        canvas.scale_ = scale;
        RectTransform& rt = RequireRect(canvas.gameObject());
        LayoutContext context{text, scale};
        if (canvas.renderMode == CanvasRenderMode::ScreenOverlay) {
            // The canvas covers the screen in its own units: at 1920 by 1080 pixels and a scale of
            // 2 it measures 960 by 540.
            const Vec2 size = Screen() / scale;
            rt.Stretch();
            // The canvas's pivot is overwritten at each layout, so a value set elsewhere on an
            // overlay canvas does not last.
            rt.pivot = {0, 0};
            rt.Compute({0, 0, size.x, size.y}, {0, 0, size.x, size.y}, {1, 1}, scale, false);
        } else {
            // Canvas units count from the canvas's own bottom-left corner.
            rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
            rt.anchoredPosition = {0, 0};
            // The pivot's distance from the bottom-left corner. With a pivot of (0.5, 0.5) and a
            // size of 200 by 100 it is (100, 50), and placing the pivot there puts the corner at
            // (0, 0).
            const Vec2 offset = rt.pivot * rt.sizeDelta;
            rt.Compute({0, 0, 0, 0}, {offset.x, offset.y, 0, 0}, {1, 1}, scale, false);
        }
        std::vector<Target> mine;
        AddTargets(canvas.gameObject(), rt, std::nullopt, canvas, mine);
        for (Transform* child : canvas.transform().children()) {
            LayoutNode(child->gameObject(), rt.rect(), rt.CanvasRect(), {1, 1}, std::nullopt, canvas, context, mine);
        }
        // Later-drawn targets are on top.
        out.insert(out.end(), mine.rbegin(), mine.rend());
    }

    // Settling a scroll view may move its content, which makes the rectangles and targets just
    // computed stale, so everything is laid out again. Three passes are the limit, which keeps
    // views that go on moving from looping without end.
    void Layout() {
        for (int pass = 0; pass < 3; ++pass) {
            targets.clear();
            scrolls.clear();
            std::vector<Target> all;
            const auto roots = RootCanvases();
            // Goes through the canvases backwards, so that the targets of the last drawn one come
            // first in the list.
            for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
                std::vector<Target> one;
                LayoutCanvas(**it, one);
                all.insert(all.end(), one.begin(), one.end());
            }
            targets = std::move(all);
            bool moved = false;
            for (const Ref<ScrollRect>& s : scrolls) {
                // The call stands before the "or" on purpose: the other way round, the first view
                // that moved would keep the remaining ones from being settled in this pass.
                if (ScrollRect* scroll = s.Get()) moved = scroll->SettleContent() || moved;
            }
            if (!moved) break;
        }
    }

    // Raycasts --------------------------------------------------------------------------------------------------

    /// A screen point in the plane pixels of a world-space canvas.
    /// The camera through which world-space canvases are hit: the one set, or else the main camera.
    [[nodiscard]] std::optional<Mat4> ViewProjection() const {
        if (camera) return camera;
        RenderSystem* rs = world.FindSystem<RenderSystem>();
        const Camera* main = rs ? rs->MainCamera() : nullptr;
        if (!main) return std::nullopt;
        return main->ProjectionMatrix() * main->ViewMatrix();
    }

    // Turns the screen point into a ray through the camera, meets it with the canvas's plane and
    // expresses the meeting point in plane pixels. Gives nothing without a camera, or when the ray
    // does not reach the plane.
    [[nodiscard]] std::optional<Vec2> ToPlane(const Canvas& canvas, Vec2 screen) const {
        const std::optional<Mat4> viewProjection = ViewProjection();
        if (!viewProjection) return std::nullopt;
        const Vec2 size = Screen();
        // Maps pixels to the range from -1 to 1: x = 480 on a screen 1920 wide gives 0.25 * 2 - 1
        // = -0.5.
        const Vec2 ndc = screen / size * 2.0f - 1.0f;
        const Mat4 inverse = glm::inverse(*viewProjection);
        Vec4 nearPoint = inverse * Vec4(ndc, -1, 1), farPoint = inverse * Vec4(ndc, 1, 1);
        // Dividing by w undoes the perspective; without it the two points would not be positions
        // in the world.
        nearPoint /= nearPoint.w;
        farPoint /= farPoint.w;
        const Mat4 toWorld = PlaneToWorld(canvas);
        const Vec3 origin(toWorld * Vec4(0, 0, 0, 1));
        const Vec3 normal = glm::normalize(Vec3(toWorld * Vec4(0, 0, 1, 0)));
        const Vec3 dir = Vec3(farPoint) - Vec3(nearPoint);
        const float denom = glm::dot(normal, dir);
        // The ray runs along the plane, and the division below would blow up.
        if (std::abs(denom) < 1e-8f) return std::nullopt;
        const float t = glm::dot(normal, origin - Vec3(nearPoint)) / denom;
        // t is 0 at the near point and 1 at the far one, so a negative value means the plane lies
        // behind the start of the ray.
        if (t < 0) return std::nullopt;
        return Vec2(glm::inverse(toWorld) * Vec4(Vec3(nearPoint) + dir * t, 1));
    }

    // The list is ordered topmost first, so the first match is the answer. A target whose mask
    // hides the point is passed over, and the search goes on to whatever lies behind it.
    [[nodiscard]] GameObject* Raycast(Vec2 screen) const {
        for (const Target& t : targets) {
            GameObject* o = t.object.Get();
            if (!o || !t.canvas) continue;
            Vec2 p = screen;
            if (t.canvas->renderMode == CanvasRenderMode::WorldSpace) {
                const auto plane = ToPlane(*t.canvas, screen);
                if (!plane) continue;
                p = *plane;
            }
            if (!t.rect.Contains(p)) continue;
            if (t.clip && !t.clip->Contains(p)) continue;
            return o;
        }
        return nullptr;
    }

    // Pointers --------------------------------------------------------------------------------------------------

    void Send(GameObject* o, PointerEventKind kind, PointerEventData& e) {
        // Null is accepted, so callers can pass on the result of a search or of a Ref without
        // testing it.
        if (!o) return;
        const Ref<GameObject> keep(o);
        // Copy the list: a handler may add components.
        std::vector<Component*> components;
        for (const auto& c : o->components()) components.push_back(c.get());
        for (Component* c : components) {
            // An earlier handler may have destroyed the object, and the copied component pointers
            // must not be touched after that.
            if (!keep) return;
            auto* h = dynamic_cast<PointerHandler*>(c);
            // Tested just before each call and not while copying, because an earlier handler may
            // have disabled this component.
            if (!h || !c->isActiveAndEnabled() || !(h->PointerEvents() & kind)) continue;
            world.Guarded(*c, KindName(kind), [&] { Call(*h, kind, e); });
        }
    }

    // The hit object comes first and the root last; UpdateHover relies on this order.
    std::vector<Ref<GameObject>> Chain(GameObject* hit) const {
        std::vector<Ref<GameObject>> chain;
        for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
            chain.emplace_back(o);
        }
        return chain;
    }

    // Only differences between the old and new chains are told. Moving from button A to button B
    // in the same panel sends an exit to A and an enter to B, and nothing to the panel. Exits run
    // from the inside outwards, enters from the outside inwards.
    void UpdateHover(Pointer& p, std::vector<Ref<GameObject>> chain, PointerEventData& e) {
        auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& o) {
            return std::find(list.begin(), list.end(), o) != list.end();
        };
        const auto old = p.hovered;
        p.hovered = chain;
        for (const Ref<GameObject>& o : old) {
            if (o && !contains(chain, o)) Send(o.Get(), kPointerExit, e);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (*it && !contains(old, *it)) Send(it->Get(), kPointerEnter, e);
        }
    }

    // A control that is disabled or not interactable is passed over in favour of a parent. Null,
    // for a press on nothing selectable, makes the caller clear the selection.
    GameObject* SelectableAt(GameObject* hit) const {
        for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
            for (Selectable* s : o->GetComponents<Selectable>()) {
                if (s->isActiveAndEnabled() && s->IsInteractable()) return o;
            }
        }
        return nullptr;
    }

    // The order matters: hover is brought up to date first, then press, drag, release and scroll,
    // each building on the state the step before has left in the pointer.
    void Process(const Sample& s, UiSystem& self) {
        // An unknown id starts with a fresh Pointer. A std::map keeps this reference valid while
        // other ids are added or removed.
        Pointer& p = pointers[s.id];
        GameObject* hit = Raycast(s.position);
        p.over = hit != nullptr;
        PointerEventData e;
        e.pointerId = s.id;
        e.position = s.position;
        // A press has no movement of its own. For a new finger the stored position is still (0,
        // 0), and the difference would be a jump across the screen.
        e.delta = s.down ? Vec2(0) : s.position - p.position;
        e.scrollDelta = s.scroll;
        e.hovered = hit;
        // A finger that has just lifted gets an empty chain, so its exits go out here, before the
        // release and click below.
        UpdateHover(p, s.hovers || s.held || s.down ? Chain(hit) : std::vector<Ref<GameObject>>{}, e);

        if (s.down) {
            p.pressing = true;
            p.dragging = false;
            p.eligibleForClick = true;
            p.pressPosition = s.position;
            e.pressPosition = s.position;
            GameObject* down = FindHandler(hit, kPointerDown);
            GameObject* click = FindHandler(hit, kPointerClick);
            // An object that takes only clicks still counts as pressed, though the down event
            // below goes only to a real down handler.
            p.press = down ? down : click;
            p.click = click;
            p.drag = FindHandler(hit, kDrag);
            // The selection changes before the down event is sent, so the previous control is
            // deselected before the new one hears of the press.
            self.SetSelected(SelectableAt(hit));
            e.pressed = p.press;
            Send(down, kPointerDown, e);
        }
        e.pressPosition = p.pressPosition;
        e.pressed = p.press;
        if (p.pressing && !s.down && (s.held || s.up)) {
            // Distance is measured from where the press began, not per frame. With a threshold of
            // 10, a press at (100, 100) becomes a drag at (106, 108), since the length of (6, 8)
            // is exactly 10.
            if (p.drag && !p.dragging && glm::length(s.position - p.pressPosition) >= self.dragThreshold) {
                p.dragging = true;
                e.dragging = true;
                Send(p.drag.Get(), kBeginDrag, e);
                // A drag taken by something other than the pressed control (a list under its buttons) cancels
                // the press, so that letting go does not click.
                if (p.press && p.press != p.drag) {
                    Send(p.press.Get(), kPointerUp, e);
                    p.press.Reset();
                }
                // An object that handles both drag and click stays eligible, and is still clicked
                // if the pointer is released over it.
                if (p.click != p.drag) p.eligibleForClick = false;
            }
            e.dragging = p.dragging;
            // Also reached in the frame that began the drag, so the first movement is not lost. A
            // pointer held still sends nothing.
            if (p.dragging && e.delta != Vec2(0)) Send(p.drag.Get(), kDrag, e);
        }
        // Not tied to the block above, so a press and release within one frame still make a click.
        if (s.up && p.pressing) {
            if (p.press) Send(p.press.Get(), kPointerUp, e);
            // The release must lead to the same click handler as the press did. Letting go over
            // another child of the same button counts; letting go beside the button does not.
            if (p.eligibleForClick && p.click && FindHandler(hit, kPointerClick) == p.click.Get()) {
                Send(p.click.Get(), kPointerClick, e);
            }
            if (p.dragging) Send(p.drag.Get(), kEndDrag, e);
            p.pressing = p.dragging = p.eligibleForClick = false;
            p.press.Reset();
            p.click.Reset();
            p.drag.Reset();
            if (!s.hovers) UpdateHover(p, {}, e);
        }
        // Scrolling goes to the nearest handler under the pointer, whatever is being pressed or
        // dragged.
        if (s.scroll != Vec2(0)) Send(FindHandler(hit, kScroll), kScroll, e);
        // Stored last, because the next sample's delta is measured from it.
        p.position = s.position;
    }

    // Ends a pointer that is no longer reported: what it hovered, pressed or dragged is told of
    // the exit, release and end of drag, but no click is sent. After an ordinary release there is
    // nothing left to tell.
    void Forget(int64_t id) {
        auto it = pointers.find(id);
        if (it == pointers.end()) return;
        PointerEventData e;
        e.pointerId = id;
        e.position = it->second.position;
        Pointer p = it->second;
        // Removed before the events go out, so a handler that asks about this finger already finds
        // it gone; the loop works on the copy.
        pointers.erase(it);
        for (const Ref<GameObject>& o : p.hovered) Send(o.Get(), kPointerExit, e);
        if (p.press) Send(p.press.Get(), kPointerUp, e);
        if (p.dragging) Send(p.drag.Get(), kEndDrag, e);
    }

    void Pointers(UiSystem& self) {
        Input& in = world.input();
        std::vector<Sample> samples;
        // On a touch screen the mouse is only the first finger's shadow: fingers alone are pointers there.
        if (in.Touches().empty() && !in.TouchSupported()) {
            // While the cursor is captured there is no mouse sample, so the mouse pointer is
            // forgotten below and lets go of whatever it held.
            if (!in.CursorCaptured()) {
                Sample s;
                s.position = in.MousePosition();
                s.down = in.GetMouseButtonDown(0);
                s.up = in.GetMouseButtonUp(0);
                s.held = in.GetMouseButton(0);
                s.hovers = true;
                s.scroll = in.MouseScrollDelta();
                samples.push_back(s);
            }
        } else {
            for (const Touch& t : in.Touches()) {
                Sample s;
                s.id = t.fingerId;
                s.position = t.position;
                s.down = t.phase == Touch::Phase::Began;
                s.up = t.phase == Touch::Phase::Ended;
                // Any phase other than Ended counts as held, including the one that begins the
                // touch.
                s.held = !s.up;
                samples.push_back(s);
            }
        }
        // Ids are gathered first because Forget erases from the very map this loop walks through.
        std::vector<int64_t> gone;
        for (const auto& [id, p] : pointers) {
            const bool present =
                std::any_of(samples.begin(), samples.end(), [&](const Sample& s) { return s.id == id; });
            if (!present) gone.push_back(id);
        }
        for (int64_t id : gone) Forget(id);
        for (const Sample& s : samples) Process(s, self);

        // The mouse is the first finger on a touch screen: answer for the finger under the mouse position.
        mouseOver = false;
        if (in.Touches().empty()) {
            if (auto it = pointers.find(kMousePointer); it != pointers.end()) mouseOver = it->second.over;
        } else {
            for (const Touch& t : in.Touches()) {
                auto it = pointers.find(t.fingerId);
                // The finger is recognised by its exact position. If none matches the mouse, the
                // answer stays false.
                if (it != pointers.end() && t.position == in.MousePosition()) mouseOver = it->second.over;
            }
        }
    }

    // Drawing ---------------------------------------------------------------------------------------------------

    void PaintNode(GameObject& o, PaintContext& context, float alpha) {
        if (!o.activeSelf()) return;
        const UiParts parts = UiPartsOf(o);  // a copy: painting may add components
        if (const CanvasGroup* group = parts.canvasGroup; group && group->enabled()) {
            // Opacity multiplies down the tree: a group at 0.5 inside another at 0.5 paints at
            // 0.25, or at its own 0.5 if it ignores its parents.
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        }
        context.alpha = alpha;
        RectTransform* rt = parts.rect;
        if (rt) {
            for (Graphic* g : parts.graphics) {
                if (!g->enabled()) continue;
                world.Guarded(*g, "Paint", [&] { g->Paint(context, rt->ScreenRect()); });
            }
        }
        const RectMask* mask = rt ? parts.mask : nullptr;
        const bool clips = mask && mask->enabled();
        // Pushed after the object's own graphics, so the mask clips only its children, just as in
        // layout. Each push needs its pop below, or later siblings would be clipped too.
        if (clips) context.painter.PushClip(rt->ScreenRect());
        for (Transform* child : o.transform().children()) PaintNode(child->gameObject(), context, alpha);
        if (clips) context.painter.PopClip();
        // The context is shared by the whole walk and the children have left their own alpha in
        // it, so it is put back for the caret.
        context.alpha = alpha;
        if (InputField* field = parts.field; field && field->isActiveAndEnabled()) {
            field->PaintCaret(context);
        }
    }

    // Sink, painter and generation must change together. The sink is only borrowed and has to stay
    // alive while it is in use.
    void UseSink(TextureSink& next) {
        sink = &next;
        // Textures made for the old sink mean nothing to the new one.
        painter = std::make_unique<CanvasPainter>(text, *sink);
        ++textureGeneration;
    }

    /// The render system, once the world has one; textures then go through it.
    RenderSystem* Renderer() {
        RenderSystem* rs = world.FindSystem<RenderSystem>();
        // Happens once, when a render system first appears, and again after SetTextureSink has
        // been given null. A sink chosen from outside prevents it.
        if (rs && !sinkChosen && !systemSink) {
            systemSink = std::make_unique<RenderSystemSink>(*rs, memory);
            UseSink(*systemSink);
        }
        return rs;
    }

    void PaintCanvas(Canvas& canvas) {
        PaintContext context{*painter, *sink, text, canvas.scaleFactor(), textureGeneration, 1};
        PaintNode(canvas.gameObject(), context, 1);
    }

    /// Canvas pixels to the world: through the canvas's corner and its transform, at its pixels per unit.
    [[nodiscard]] static Mat4 PlaneToWorld(const Canvas& canvas) {
        const RectTransform* rt = canvas.gameObject().GetComponent<RectTransform>();
        // With a rectangle from (-100, -50) to (100, 50) and a scale of 2, pixel (200, 100)
        // becomes (100, 50) units from the corner, which is the canvas's local origin.
        const Vec2 corner = rt ? rt->rect().Min() : Vec2(0);
        const float unit = 1.0f / std::max(canvas.scaleFactor(), 1e-6f);
        // The rightmost matrix applies first: pixels are scaled to units, moved to the corner,
        // then carried into the world.
        return canvas.transform().LocalToWorld() * glm::translate(Mat4(1), Vec3(corner, 0)) *
               glm::scale(Mat4(1), Vec3(unit, unit, 1));
    }

    void Paint() {
        // Must come before any painting, since it may replace both painter and sink.
        RenderSystem* rs = Renderer();
        const auto roots = RootCanvases();
        size_t used = 0;
        for (Canvas* c : roots) {
            if (c->renderMode != CanvasRenderMode::WorldSpace) continue;
            if (worldLists.size() <= used) worldLists.emplace_back();
            // Lists from the last frame are reused in place. The reference holds only until the
            // vector grows again, so it is taken anew for each canvas.
            WorldCanvasDraw& draw = worldLists[used++];
            painter->Begin(draw.list);
            PaintCanvas(*c);
            painter->Finish();
            draw.world = PlaneToWorld(*c);
            draw.layer = uint8_t(c->gameObject().layer);
        }
        // Drops lists left over from a frame that had more world-space canvases.
        worldLists.resize(used);
        // All overlay canvases and the immediate overlay share this one list, so the order of
        // painting is the order on screen.
        painter->Begin(screenList);
        for (Canvas* c : roots) {
            if (c->renderMode == CanvasRenderMode::ScreenOverlay) PaintCanvas(*c);
        }
        overlay.Begin(*painter, text, Screen());
        // Has to run between the overlay's Begin and End, which bracket the recording.
        world.CallOnGUI();
        overlay.End();
        painter->Finish();
        // The render system draws after this one, and takes this frame's lists with the world's.
        if (rs) {
            for (const WorldCanvasDraw& draw : worldLists) rs->SubmitWorldCanvas(draw.list, draw.world, draw.layer);
            rs->SubmitCanvas(screenList);
        }
    }

    // Brings the input's text focus into line with the selection. It is worked out afresh each
    // time, so it is also cleared once the field is disabled, loses focus or is no longer
    // selected.
    void SyncFocus() {
        GameObject* s = selected.Get();
        if (s && !s->activeInHierarchy()) {
            // The selection is dropped directly here, without calling OnDeselect.
            selected.Reset();
            s = nullptr;
        }
        const InputField* field = s ? s->GetComponent<InputField>() : nullptr;
        world.input().SetTextFocus(field && field->isActiveAndEnabled() && field->isFocused());
    }
};

UiSystem::UiSystem(World& world) : WorldSystem(world), impl_(std::make_unique<Impl>(world)) {}
UiSystem::~UiSystem() = default;

// Focus is synchronised before the events, so that they start from a current state, and again
// afterwards, because handlers may have changed it.
void UiSystem::PointerEvents() {
    impl_->SyncFocus();
    impl_->Layout();
    impl_->Pointers(*this);
    impl_->SyncFocus();
}

// Lays out again because objects may have moved since the pointer step, and painting reads the
// rectangles of the latest layout.
void UiSystem::Draw() {
    impl_->Layout();
    impl_->Paint();
    impl_->SyncFocus();
}

bool UiSystem::IsPointerOverUI(int64_t pointerId) const {
    // The mouse has its own stored answer because on a touch screen no pointer is kept under its
    // id.
    if (pointerId == kMousePointer) return impl_->mouseOver;
    const auto it = impl_->pointers.find(pointerId);
    return it != impl_->pointers.end() && it->second.over;
}

GameObject* UiSystem::Raycast(Vec2 screenPoint) const {
    return impl_->Raycast(screenPoint);
}

// Tries up to 25 spots on the visible part against the targets of the last layout, and gives the
// first that leads to the element.
std::optional<Vec2> UiSystem::ReachablePoint(const GameObject& element) const {
    if (!element.activeInHierarchy()) return std::nullopt;
    const RectTransform* rt = UiPartsOf(element).rect;
    const Canvas* canvas = element.GetComponentInParent<Canvas>();
    if (!rt || !canvas || canvas->renderMode != CanvasRenderMode::ScreenOverlay) return std::nullopt;
    const Rect screen = Rect{0, 0, impl_->Screen().x, impl_->Screen().y}.Intersect(rt->ScreenRect());
    // Less than one pixel showing in either direction counts as not visible.
    if (screen.width < 1 || screen.height < 1) return std::nullopt;
    // The centre first, then a grid over the rest, for an element that is only partly covered.
    constexpr float kSpots[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
    for (float fy : kSpots) {
        // For a visible part starting at x = 100 and 200 wide, the columns tried are 200, 150,
        // 250, 120 and 280.
        for (float fx : kSpots) {
            const Vec2 p{screen.x + screen.width * fx, screen.y + screen.height * fy};
            // The hit may be a child of the element, such as a label on a button, so its parents
            // are compared too.
            for (const GameObject* hit = impl_->Raycast(p); hit;
                 hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr) {
                if (hit == &element) return p;
            }
        }
    }
    return std::nullopt;
}

GameObject* UiSystem::selected() const {
    return impl_->selected.Get();
}

void UiSystem::SetSelected(GameObject* object) {
    GameObject* old = impl_->selected.Get();
    if (old == object) return;
    // Set before the callbacks, so code run from OnDeselect already sees the new selection.
    impl_->selected = object;
    if (old) {
        for (Selectable* s : old->GetComponents<Selectable>())
            world().Guarded(*s, "OnDeselect", [s] { s->OnDeselect(); });
    }
    // An OnDeselect handler may have selected something else in the meantime; this object is then
    // no longer the selection and is not told that it is.
    if (object && impl_->selected.Get() == object) {
        for (Selectable* s : object->GetComponents<Selectable>())
            world().Guarded(*s, "OnSelect", [s] { s->OnSelect(); });
    }
    impl_->SyncFocus();
}

bool UiSystem::TextFieldFocused() const {
    const GameObject* s = impl_->selected.Get();
    const InputField* field = s ? s->GetComponent<InputField>() : nullptr;
    return field && field->isFocused();
}

void UiSystem::ForceLayout() {
    impl_->Layout();
}

const CanvasDrawList& UiSystem::drawList() const {
    return impl_->screenList;
}
const std::vector<WorldCanvasDraw>& UiSystem::worldCanvasLists() const {
    return impl_->worldLists;
}

void UiSystem::SetTextureSink(TextureSink* sink) {
    // With null the memory sink takes over at once, and the next drawing step goes back to the
    // render system if there is one.
    impl_->sinkChosen = sink != nullptr;
    impl_->systemSink.reset();
    impl_->UseSink(sink ? *sink : impl_->memory);
}

TextureSink& UiSystem::textureSink() {
    return *impl_->sink;
}
void UiSystem::ReleaseTexture(TextureId id, uint64_t generation) {
    // An id of 0 is ignored. So is a texture made in generation 1 and released in generation 2,
    // because the same id may name a different texture in the present sink.
    if (id != 0 && generation == impl_->textureGeneration) impl_->sink->DestroyTexture(id);
}
const MemoryTextureSink& UiSystem::memoryTextures() const {
    return impl_->memory;
}
TextEngine& UiSystem::text() {
    return impl_->text;
}
Overlay& UiSystem::overlay() {
    return impl_->overlay;
}
void UiSystem::SetWorldCamera(const Mat4& viewProjection) {
    impl_->camera = viewProjection;
}
void UiSystem::ClearWorldCamera() {
    impl_->camera.reset();
}

void UiSystem::Register(Canvas& canvas) {
    // A canvas registered again gets a new number, and so moves above others of the same sort
    // order.
    canvas.order_ = impl_->nextOrder++;
    impl_->canvases.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    // Also sweeps out references whose canvas is already gone.
    std::erase_if(impl_->canvases, [&](const Ref<Canvas>& r) { return r.Get() == &canvas || !r; });
}

}  // namespace engine
