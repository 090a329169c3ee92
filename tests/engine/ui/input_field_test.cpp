#include "engine/ui/input_field.h"

#include <utf8.h>

#include "engine/ui/clipboard.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

using namespace engine;
using engine::uitest::UiFixture;

namespace {

class Field : public UiFixture {
protected:
    GameObject& box = Element("name", {0.5f, 0.5f}, {0, 0}, {400, 56});
    InputField& field = box.AddComponent<InputField>();
    GameObject& label = Element("label", {0.5f, 0.5f}, {0, 0}, {380, 40}, &box);
    std::vector<std::string> changes, submits;
    Connection c1, c2;
    const Vec2 centre{640, 360};

    void SetUp() override {
        box.AddComponent<UiImage>();
        field.textComponent = label.AddComponent<Text>();
        c1 = field.onValueChanged.Connect([this](const std::string& t) { changes.push_back(t); });
        c2 = field.onSubmit.Connect([this](const std::string& t) { submits.push_back(t); });
        Step();
    }
};

}  // namespace

TEST_F(Field, TakesTurkishLettersAndEditsByCharacter) {
    Click(centre);
    ASSERT_TRUE(field.isFocused());
    EXPECT_TRUE(world.input().TextFocus());
    Type("Çağrı ");
    Type("İşöü");
    EXPECT_EQ(field.text(), "Çağrı İşöü");
    EXPECT_EQ(changes.back(), "Çağrı İşöü");
    EXPECT_EQ(label.GetComponent<Text>()->text, "Çağrı İşöü");
    // Backspace takes a whole two-byte letter; the caret never rests inside one.
    Key(engine::Key::Backspace);
    EXPECT_EQ(field.text(), "Çağrı İşö");
    Key(engine::Key::Left);
    Key(engine::Key::Left);
    EXPECT_EQ(field.caretPosition(), std::string("Çağrı İ").size());
    Key(engine::Key::Delete);
    EXPECT_EQ(field.text(), "Çağrı İö");
    Key(engine::Key::Home);
    Type("ğ");
    EXPECT_EQ(field.text(), "ğÇağrı İö");
    // The caret follows the typed letter; select the next three with shift held, then type over them.
    Push({.type = InputEvent::Type::KeyDown, .key = engine::Key::LeftShift});
    Key(engine::Key::Right);
    Key(engine::Key::Right);
    Key(engine::Key::Right);
    Push({.type = InputEvent::Type::KeyUp, .key = engine::Key::LeftShift});
    Type("Ş");
    EXPECT_EQ(field.text(), "ğŞrı İö");
    // Keys go to the field alone while it has the focus, but Enter still reaches the game.
    Push({.type = InputEvent::Type::KeyDown, .key = engine::Key::W});
    Step();
    EXPECT_FALSE(world.input().GetKeyDown(engine::Key::W));
    EXPECT_TRUE(world.input().RawKeyDown(engine::Key::W));
    Push({.type = InputEvent::Type::KeyDown, .key = engine::Key::Return});
    Step();
    EXPECT_TRUE(world.input().GetKeyDown(engine::Key::Return));
    EXPECT_EQ(submits, (std::vector<std::string>{"ğŞrı İö"}));
    EXPECT_FALSE(field.isFocused());
    // A field told to keep the focus after Enter goes on taking the keys.
    field.deactivateOnSubmit = false;
    field.ActivateInputField();
    Step();
    Push({.type = InputEvent::Type::KeyUp, .key = engine::Key::Return});
    Push({.type = InputEvent::Type::KeyDown, .key = engine::Key::Return});
    Step();
    EXPECT_EQ(submits.size(), 2u);
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(world.input().TextFocus());
}

TEST_F(Field, ShowsMarkupAsTypedAndKeepsToItsLimit) {
    field.characterLimit = 6;
    Click(centre);
    Type("<b>çok</b>");
    EXPECT_EQ(field.text(), "<b>çok");
    EXPECT_FALSE(label.GetComponent<Text>()->rich);
    Step();
    EXPECT_EQ(label.GetComponent<Text>()->LastLayout().glyphs.size(), 6u);  // brackets drawn, not honoured
    // Paste: cut at the limit on a character boundary, line breaks become spaces, control characters go.
    field.SetText("");
    Clipboard::Set("ağ\naç\x01ık");
    Key(engine::Key::V, true);
    EXPECT_EQ(field.text(), "ağ açı");
    // Copy and cut take the selection.
    Push({.type = InputEvent::Type::KeyDown, .key = engine::Key::LeftCtrl});
    Key(engine::Key::A, true);
    Key(engine::Key::X, true);
    Push({.type = InputEvent::Type::KeyUp, .key = engine::Key::LeftCtrl});
    Step();
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(Clipboard::Get(), "ağ açı");
    Clipboard::Set("");
}

TEST_F(Field, FocusIsDroppedByEscapeAClickElsewhereOrDeactivation) {
    Click(centre);
    ASSERT_TRUE(field.isFocused());
    Key(engine::Key::Escape);
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(world.input().TextFocus());
    EXPECT_EQ(ui().selected(), nullptr);

    Click(centre);
    Click({20, 20});  // nothing there
    EXPECT_FALSE(field.isFocused());

    field.ActivateInputField();
    EXPECT_TRUE(field.isFocused());
    box.SetActive(false);
    Step();
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(world.input().TextFocus());
    // An inactive field does not take the focus, nor does one that is not interactable.
    field.ActivateInputField();
    EXPECT_FALSE(field.isFocused());
    box.SetActive(true);
    field.interactable = false;
    Click(centre);
    EXPECT_FALSE(field.isFocused());
}

TEST_F(Field, TheKeyThatGaveTheFocusIsNotTyped) {
    // A panel opened with T focuses its field in the same frame; that T must not land in the field.
    class OpensOnT : public Component {
    public:
        InputField* field = nullptr;
        void Update() override {
            if (world().input().GetKeyDown(engine::Key::T)) field->ActivateInputField();
        }
    };
    auto& opener = root.AddComponent<OpensOnT>();
    opener.field = &field;
    Push({.type = InputEvent::Type::KeyDown, .key = engine::Key::T});
    Push({.type = InputEvent::Type::Text, .text = "t"});
    Step();
    EXPECT_TRUE(field.isFocused());
    Push({.type = InputEvent::Type::KeyUp, .key = engine::Key::T});
    Step();
    EXPECT_EQ(field.text(), "");
    Type("t");
    EXPECT_EQ(field.text(), "t");
}

TEST_F(Field, HeldBackspaceRepeatsAfterADelay) {
    Click(centre);
    Type("çiçekçiçekçiçekçiçek");
    Push({.type = InputEvent::Type::KeyDown, .key = engine::Key::Backspace});
    Step(20);  // a third of a second: still inside the delay
    EXPECT_EQ(field.text(), "çiçekçiçekçiçekçiçe");
    Step(30);  // then 0.05 s apiece
    const size_t left = utf8::unchecked::distance(field.text().begin(), field.text().end());
    EXPECT_GE(left, 19u - 12u);
    EXPECT_LE(left, 19u - 6u);
    Push({.type = InputEvent::Type::KeyUp, .key = engine::Key::Backspace});
    Step(30);
    EXPECT_EQ(utf8::unchecked::distance(field.text().begin(), field.text().end()), long(left));
}

TEST_F(Field, ALongLineScrollsToKeepTheCaretInsideTheField) {
    Click(centre);
    Type("Geri dönüşüm kutusuna plastik şişeleri, kâğıtları ve camları ayrı ayrı atmalıyız");
    Step();
    const Text& text = *label.GetComponent<Text>();
    EXPECT_FALSE(text.wrap);  // one line
    EXPECT_GT(text.scrollX, 0);
    const Rect field = label.GetComponent<RectTransform>()->ScreenRect();
    const float caretX = field.x - text.scrollX + text.LastLayout().CaretAt(0xFFFFFFFFu)->x;
    EXPECT_LE(caretX, field.x + field.width);
    EXPECT_GE(caretX, field.x + field.width - 20);
    EXPECT_NE(box.GetComponent<RectMask>(), nullptr);  // what runs past the ends is clipped
    Key(engine::Key::Home);
    EXPECT_EQ(text.scrollX, 0);
}
