/*
 * Edits a line or block of UTF-8 text held as bytes, with a caret and an anchor as byte offsets;
 * the selection lies between them, and equal offsets mean none. Text from the keyboard, the
 * clipboard or a caller is cleaned before it is stored, so offsets can step by whole characters.
 * While focused, each update handles the keys, copies the text to the label and then scrolls it to
 * the caret. Pointer hits and caret painting both read the label's last layout, converting between
 * screen and layout coordinates in opposite directions.
 */
#include "engine/ui/input_field.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Counts code points, not bytes: \"é\" as one code point is 1 here but 2 in size(). The unchecked
// calls here and below do not validate, so they rely on text that Sanitize has passed.
size_t CountCharacters(std::string_view s) {
    return utf8::unchecked::distance(s.begin(), s.end());
}

size_t NextCharacter(const std::string& s, size_t at) {
    if (at >= s.size()) return s.size();
    auto it = s.begin() + long(at);
    utf8::unchecked::next(it);
    return size_t(it - s.begin());
}

size_t PriorCharacter(const std::string& s, size_t at) {
    if (at == 0) return 0;
    auto it = s.begin() + long(std::min(at, s.size()));
    utf8::unchecked::prior(it);
    return size_t(it - s.begin());
}

/// The longest prefix with at most `limit` characters.
std::string_view Truncate(std::string_view s, size_t limit) {
    auto it = s.begin();
    for (size_t n = 0; n < limit && it != s.end(); ++n) utf8::unchecked::next(it);
    return s.substr(0, size_t(it - s.begin()));
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    ShowText();
}

void InputField::Start() {
    // A one-line field clips what runs past its ends; it scrolls to keep the caret in view.
    if (!multiLine && !gameObject().GetComponent<RectMask>()) gameObject().AddComponent<RectMask>();
}

void InputField::SetText(std::string text) {
    const std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    // Compares what was stored, not what was asked for: with a limit of 3 and \"abc\" in the
    // field, setting \"abcd\" raises nothing.
    if (text_ != before) onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Sanitize(text);
    if (characterLimit > 0) text_ = std::string(Truncate(text_, size_t(characterLimit)));
    // The caret keeps its byte offset where the new text is long enough, and any selection is
    // dropped.
    caret_ = anchor_ = std::min(caret_, text_.size());
    // The caret may have landed inside a character of the new text.
    while (caret_ > 0 && caret_ < text_.size() && (static_cast<unsigned char>(text_[caret_]) & 0xC0) == 0x80) --caret_;
    anchor_ = caret_;
    ShowText();
}

// Carriage returns and other control characters vanish, tabs become spaces, and line breaks
// survive only in a multi-line field. Tab and CRLF in \"a, tab, b, CRLF, c\" give \"a b c\" on one
// line, or \"a b\" and \"c\" on two.
std::string InputField::Sanitize(std::string_view typed) const {
    std::string valid(typed);
    // Repaired first, because the unchecked loop below could run past the end on a character cut
    // short.
    if (!utf8::is_valid(valid.begin(), valid.end())) valid = utf8::replace_invalid(valid);
    std::string out;
    out.reserve(valid.size());
    for (auto it = valid.begin(); it != valid.end();) {
        const uint32_t cp = utf8::unchecked::next(it);
        if (cp == '\r') continue;
        if (cp == '\n' || cp == '\t') {
            if (multiLine && cp == '\n') {
                out.push_back('\n');
            } else {
                out.push_back(' ');
            }
            continue;
        }
        if (cp < 0x20 || cp == 0x7F) continue;
        utf8::unchecked::append(cp, std::back_inserter(out));
    }
    return out;
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!focused_) {
        // Set before SetSelected below, so an OnSelect that comes back here finds the field
        // focused and leaves the caret alone.
        focused_ = true;
        focusFrame_ = world().time().frameCount;
        blinkStart_ = float(world().time().unscaledTime);
        caret_ = anchor_ = text_.size();
    }
    world().input().SetTextFocus(true);
    UiSystem& ui = world().System<UiSystem>();
    if (ui.selected() != &gameObject()) ui.SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before anything is raised, so a second call, from OnDeselect for example, returns
    // early and onEndEdit is raised once per focus.
    focused_ = false;
    anchor_ = caret_;
    world().input().SetTextFocus(false);
    onEndEdit.Raise(text_);
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    if (UiSystem* ui = world().FindSystem<UiSystem>(); ui && ui->selected() == &gameObject()) ui->SetSelected(nullptr);
    Selectable::OnDisable();
}

// Takes any byte offset, limits it to the text and backs out of the middle of a character: in a
// two-byte \"é\", offset 1 becomes 0. Extending leaves the anchor in place. The blink restarts so
// that a moving caret stays visible.
void InputField::SetCaret(size_t byte, bool extendSelection) {
    caret_ = std::min(byte, text_.size());
    while (caret_ > 0 && caret_ < text_.size() && (static_cast<unsigned char>(text_[caret_]) & 0xC0) == 0x80) --caret_;
    if (!extendSelection) anchor_ = caret_;
    blinkStart_ = float(world().time().unscaledTime);
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void InputField::Update() {
    Selectable::Update();
    if (focused_ && !IsInteractable()) DeactivateInputField();
    // Keys of the frame that gave the focus belong to whatever gave it (the key that opened a chat, say).
    if (focused_ && world().time().frameCount != focusFrame_) HandleKeys();
    // Must come after the keys and before the scrolling, which lays out the label and would
    // otherwise measure the previous text.
    ShowText();
    KeepCaretInView();
}

void InputField::KeepCaretInView() {
    Text* label = textComponent.Get();
    if (!label || multiLine) return;
    label->wrap = false;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const RectTransform* rect = label->gameObject().GetComponent<RectTransform>();
    if (!canvas || !rect) return;
    const float width = rect->ScreenRect().width;
    const TextLayout& layout =
        label->LayoutFor(world().System<UiSystem>().text(), rect->ScreenRect(), canvas->scaleFactor());
    const CaretStop* stop = layout.CaretAt(uint32_t(caret_));
    const float margin = std::max(1.0f, caretWidth * canvas->scaleFactor());
    if (layout.size.x + margin <= width || !stop) {
        label->scrollX = 0;
        return;
    }
    // The layout was made in the whole rectangle, so alignment has already placed the text; scroll from there.
    float offset = label->scrollX;
    // Scrolls just far enough to show the caret. With width 200, margin 2 and the caret at 250,
    // the offset becomes 52, which puts the caret at 198.
    if (stop->x - offset > width - margin) offset = stop->x - width + margin;
    if (stop->x - offset < 0) offset = stop->x;
    // Centred or right-aligned text that is too long may start left of the rectangle, so the
    // allowed range reaches down to a negative `left`. The upper bound pulls the text back after
    // deletions, leaving no gap at its end.
    const float left = layout.lines.empty() ? 0 : layout.lines[0].left;
    label->scrollX = std::clamp(offset, std::min(0.0f, left), std::max(0.0f, left + layout.size.x - width + margin));
}

// Without a selection this erases nothing and leaves the caret where it is.
void InputField::EraseSelection() {
    const size_t a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
    text_.erase(a, b - a);
    caret_ = anchor_ = a;
}

void InputField::Insert(std::string_view typed) {
    std::string clean = Sanitize(typed);
    // Returns before the selection is erased, so input that cleans down to nothing does not delete
    // it.
    if (clean.empty()) return;
    // Erased before counting, so the selected characters free their room: at a limit of 10, with
    // 10 characters of which 4 are selected, a paste of 6 keeps its first 4.
    EraseSelection();
    if (characterLimit > 0) {
        const size_t have = CountCharacters(text_);
        const size_t room = have >= size_t(characterLimit) ? 0 : size_t(characterLimit) - have;
        clean = std::string(Truncate(clean, room));
    }
    text_.insert(caret_, clean);
    caret_ = anchor_ = caret_ + clean.size();
}

// True on the press itself and then at intervals while the key is held. With a delay of 0.4 and an
// interval of 0.05 seconds, a press at 1.0 repeats from 1.4 and then 1.45. Only the key pressed
// last repeats, as there is one repeat state for all of them.
bool InputField::Pressed(Key key) {
    const Input& in = world().input();
    const double now = world().time().unscaledTime;
    if (in.RawKeyDown(key)) {
        repeatKey_ = key;
        repeatAt_ = now + keyRepeatDelay;
        return true;
    }
    if (repeatKey_ != key || !in.RawKey(key) || now < repeatAt_) return false;
    // Limits the backlog after a long frame: due at 1.4 but reached at 2.0, the next repeat is set
    // to 1.95 instead of 1.45, so missed repeats do not pour out afterwards.
    repeatAt_ = std::max(repeatAt_ + keyRepeatInterval, now - keyRepeatInterval);
    return true;
}

void InputField::HandleKeys() {
    Input& in = world().input();
    // Compared after all the edits, so several changes in one frame raise onValueChanged once.
    const std::string before = text_;
    const bool ctrl = in.RawKey(Key::LeftCtrl) || in.RawKey(Key::RightCtrl);
    const bool shift = in.RawKey(Key::LeftShift) || in.RawKey(Key::RightShift);
    const bool hasSelection = caret_ != anchor_;

    // Leaves the text as typed and ignores the frame's other keys. Focus ends before the selection
    // is cleared, so a resulting OnDeselect has nothing left to do.
    if (in.RawKeyDown(Key::Escape)) {
        DeactivateInputField();
        UiSystem& ui = world().System<UiSystem>();
        if (ui.selected() == &gameObject()) ui.SetSelected(nullptr);
        return;
    }
    if (ctrl && in.RawKeyDown(Key::A)) SelectAll();
    if (ctrl && (in.RawKeyDown(Key::C) || in.RawKeyDown(Key::X)) && hasSelection) {
        const size_t a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
        Clipboard::Set(text_.substr(a, b - a));
        if (in.RawKeyDown(Key::X)) EraseSelection();
    }
    if (in.PasteRequested() || (ctrl && in.RawKeyDown(Key::V))) Insert(Clipboard::Get());
    // Skipped while Ctrl is held, so that shortcuts do not also type their letters.
    if (!ctrl && !in.InputString().empty()) Insert(in.InputString());

    if (Pressed(Key::Backspace)) {
        // Tested afresh rather than through `hasSelection`, because a cut, paste or typed text
        // above may have changed the selection.
        if (caret_ != anchor_) {
            EraseSelection();
        } else if (caret_ > 0) {
            const size_t from = PriorCharacter(text_, caret_);
            text_.erase(from, caret_ - from);
            caret_ = anchor_ = from;
        }
    }
    if (Pressed(Key::Delete)) {
        if (caret_ != anchor_) {
            EraseSelection();
        } else if (caret_ < text_.size()) {
            text_.erase(caret_, NextCharacter(text_, caret_) - caret_);
        }
    }
    if (Pressed(Key::Left)) {
        // Without Shift, a selection collapses to its left end instead of moving by a character:
        // bytes 2 to 5 selected puts the caret at 2. Right does the same with the right end.
        SetCaret(!shift && hasSelection ? std::min(caret_, anchor_) : PriorCharacter(text_, caret_), shift);
    }
    if (Pressed(Key::Right)) {
        SetCaret(!shift && hasSelection ? std::max(caret_, anchor_) : NextCharacter(text_, caret_), shift);
    }
    if (in.RawKeyDown(Key::Home)) SetCaret(0, shift);
    if (in.RawKeyDown(Key::End)) SetCaret(text_.size(), shift);

    const bool enter = in.RawKeyDown(Key::Return) || in.RawKeyDown(Key::KeypadEnter);
    // Done before the comparison, so the new line counts as a change. In a multi-line field Ctrl
    // with Enter submits instead.
    if (enter && multiLine && !ctrl) Insert("\n");
    if (text_ != before) {
        blinkStart_ = float(world().time().unscaledTime);
        onValueChanged.Raise(text_);
    }
    if (enter && (!multiLine || ctrl)) {
        // A copy, so a listener that clears the field does not alter the text being submitted.
        const std::string submitted = text_;
        onSubmit.Raise(submitted);
        if (deactivateOnSubmit) DeactivateInputField();
    }
}

void InputField::ShowText() {
    if (Text* label = textComponent.Get()) {
        // Typed markup is shown as it stands instead of being interpreted.
        label->rich = false;
        label->text = text_;
    }
    if (Text* hint = placeholder.Get()) {
        const bool show = text_.empty();
        if (hint->gameObject().activeSelf() != show) hint->gameObject().SetActive(show);
    }
}

size_t InputField::CaretFromScreen(Vec2 point) const {
    const Text* label = textComponent.Get();
    if (!label) return text_.size();
    const Rect& r = label->LastRect();
    const CaretStop* stop =
        label->LastLayout().NearestCaret({point.x - r.x + label->scrollX, r.y + r.height - point.y});
    return stop ? stop->byte : text_.size();
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    const bool wasFocused = focused_;
    ActivateInputField();
    if (wasFocused || !text_.empty()) SetCaret(CaretFromScreen(e.position));
}

// The press placed the anchor, and dragging moves only the caret, so the selection grows from the
// pressed point.
void InputField::OnDrag(PointerEventData& e) {
    if (focused_) SetCaret(CaretFromScreen(e.position), true);
}

void InputField::PaintCaret(PaintContext& context) {
    const Text* label = textComponent.Get();
    if (!focused_ || !label || !label->gameObject().activeInHierarchy()) return;
    const TextLayout& layout = label->LastLayout();
    // Shifted left by the scroll, so layout positions can be added to it directly.
    const Rect r = {label->LastRect().x - label->scrollX, label->LastRect().y, label->LastRect().width,
                    label->LastRect().height};
    const float top = r.y + r.height;
    // The line is null when the layout has none; the caret then falls back to a size taken from
    // the font.
    auto lineOf = [&](size_t byte) -> std::pair<const CaretStop*, const TextLine*> {
        const CaretStop* stop = layout.CaretAt(uint32_t(byte));
        if (!stop || layout.lines.empty()) return {stop, nullptr};
        return {stop, &layout.lines[size_t(std::clamp(stop->line, 0, int(layout.lines.size()) - 1))]};
    };
    const float alpha = context.alpha;
    if (caret_ != anchor_) {
        const auto [a, la] = lineOf(std::min(caret_, anchor_));
        const auto [b, lb] = lineOf(std::max(caret_, anchor_));
        if (a && b && la && lb) {
            for (int l = a->line; l <= b->line; ++l) {
                const TextLine& line = layout.lines[size_t(l)];
                // The first line starts at the selection's start, the last one ends at its end,
                // and lines between them are covered from edge to edge.
                const float x0 = l == a->line ? a->x : line.left;
                const float x1 = l == b->line ? b->x : line.left + line.width;
                context.painter.FillRect({r.x + x0, top - line.top - line.height, x1 - x0, line.height},
                                         selectionColor.WithAlpha(selectionColor.a * alpha));
            }
        }
        return;
    }
    const float elapsed = float(world().time().unscaledTime) - blinkStart_;
    // Shown for the first half of each period: at a rate of 1, visible for half a second and then
    // hidden for half. A rate of 0 keeps it steady.
    if (caretBlinkRate > 0 && std::fmod(elapsed * caretBlinkRate, 1.0f) >= 0.5f) return;
    const auto [stop, line] = lineOf(caret_);
    const float width = std::max(1.0f, std::round(caretWidth * context.scale));
    // Fallback for a label without lines: font size 20 at scale 2 gives a caret 48 pixels high,
    // placed below according to the alignment.
    float x = r.x, y = top - label->fontSize * context.scale * 1.2f, h = label->fontSize * context.scale * 1.2f;
    if (stop && line) {
        x = r.x + stop->x;
        y = top - line->top - line->height;
        h = line->height;
    } else if (label->horizontal == HorizontalAlign::Center) {
        x = r.x + r.width / 2;
    } else if (label->horizontal == HorizontalAlign::Right) {
        x = r.x + r.width - width;
    }
    context.painter.FillRect({std::round(x), y, width, h}, caretColor.WithAlpha(caretColor.a * alpha));
}

}  // namespace engine
