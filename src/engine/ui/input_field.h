#pragma once
// A one-line (or many-line) text field. It takes the focus when pressed or activated, if its object is active;
// while it has it, keys go to it alone, though Enter still reaches the submit action. Escape, a press elsewhere
// or its object's deactivation drop the focus. What is typed is shown literally, never as markup.
#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class InputField final : public Selectable {
public:
    /// Shows the text; made literal by the field. Usually a child stretched over the field with some padding.
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Text> placeholder;
    /// Characters (not bytes) the text may hold; 0 for no limit.
    int characterLimit = 0;
    bool multiLine = false;
    /// Whether Enter in a one-line field drops the focus after the submit action; a chat's field keeps it, so that
    /// the next line can be typed at once.
    bool deactivateOnSubmit = true;
    Color caretColor = Color::Hex(0x26332E);
    Color selectionColor = Color::Hex(0x4FC3E8, 0.4f);
    float caretWidth = 2;         ///< canvas units
    float caretBlinkRate = 1.7f;  ///< blinks per second; 0 keeps the caret lit
    /// Holding Backspace, Delete or an arrow repeats it after the delay, at the rate; seconds of real time.
    float keyRepeatDelay = 0.5f;
    float keyRepeatInterval = 0.05f;

    /// Raised with the new text after every change, whether typed or set.
    Event<const std::string&> onValueChanged;
    /// Raised with the text when Enter is pressed in a one-line field.
    Event<const std::string&> onSubmit;
    /// Raised with the text when the field loses the focus.
    Event<const std::string&> onEndEdit;

    [[nodiscard]] const std::string& text() const { return text_; }
    /// Sets the text (cut to the limit at a character boundary) and raises onValueChanged if it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    [[nodiscard]] bool isFocused() const { return focused_; }
    /// Takes the focus and selects the field, if its object is active and it is interactable.
    void ActivateInputField();
    void DeactivateInputField();
    /// Byte offsets of the caret and of the selection's other end; equal when nothing is selected.
    [[nodiscard]] size_t caretPosition() const { return caret_; }
    [[nodiscard]] size_t selectionAnchor() const { return anchor_; }
    void SetCaret(size_t byte, bool extendSelection = false);
    void SelectAll();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnSelect() override;
    void OnDeselect() override;

    [[nodiscard]] uint32_t PointerEvents() const override { return Selectable::PointerEvents() | kBeginDrag | kDrag; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    /// Draws the caret and the selection over the text; the interface system calls it after the field's children.
    void PaintCaret(PaintContext& context);

private:
    void HandleKeys();
    /// Pressed this frame, or held long enough to repeat.
    [[nodiscard]] bool Pressed(Key key);
    void Insert(std::string_view typed);
    void EraseSelection();
    void Changed();
    void ShowText();
    /// Moves a one-line field's text sideways so that the caret stays inside the field.
    void KeepCaretInView();
    [[nodiscard]] size_t CaretFromScreen(Vec2 point) const;
    [[nodiscard]] std::string Sanitize(std::string_view typed) const;

    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    bool focused_ = false;
    int64_t focusFrame_ = -1;
    float blinkStart_ = 0;
    Key repeatKey_ = Key::None;
    double repeatAt_ = 0;
};

}  // namespace engine
