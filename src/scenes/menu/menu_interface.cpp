/*
 * Builds the menu as two trees of game objects, one canvas for the panels and one drawn above it
 * for the splash, and hands back raw pointers into them. BuildMenuInterface passes a single
 * MenuInterface through the panel builders, and each one fills in the fields of its own panel. The
 * shared helpers write to that struct as well: buttons enter hoverButtons and translated labels
 * enter localizedLabels as they are made. No click handler is connected here. The order of the
 * builders matters, because later siblings draw over earlier ones.
 */
#include "scenes/menu/menu_interface.h"

#include <string>

#include "art/animation/hover_motion.h"
#include "art/models/menu_scenery.h"
#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/animation/animator.h"
#include "engine/locale/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/localization_title_setter.h"
#include "scenes/common/ui_elements.h"
#include "scenes/menu/main_menu_scene.h"
#include "scenes/menu/menu_widgets.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace names = menu_names;

// Sizes in canvas units of a layout 720 high; the menu's canvases scale with the window's height, so the width
// runs from 960 at 4:3 to about 1700 at 21:9 and everything is laid out to fit the narrowest.
constexpr float kHeading = 40;
constexpr float kButtonText = 26;
// Rows that hold buttons of this height reserve 4 to 10 units more than it, which leaves a little
// room around them.
constexpr float kButtonHeight = 68;
// Taken off both sides of a card, so a card 900 wide leaves 900 - 2 * 30 = 840 units for its rows.
// Redo that sum before widening a button or a gap.
constexpr float kPadding = 30;

/// A label centred both ways, as every text of the menu is.
engine::Text& CentredLabel(GameObject& parent, const char* name, float size, engine::Color colour, bool bold = false) {
    engine::Text& t = Label(parent, name, size, colour, bold);
    // A caller that wants another alignment sets it on the returned label, as the nickname field
    // does for its two texts.
    t.horizontal = engine::HorizontalAlign::Center;
    return t;
}

/// The label follows the selected language, with a picture or a mark before the words.
void Localize(MenuInterface& ui, engine::Text& label, const char* key, std::string prefix = {}) {
    // The qualified name reaches the shared helper of the namespace, not this function. What is
    // added here is the entry in localizedLabels, so a label that gets its words some other way
    // has to be pushed to that list by hand.
    filiz::Localize(label, key, std::move(prefix));
    ui.localizedLabels.push_back(&label);
}

/// A paper card that lays its children out in a column and is as tall as they need.
GameObject& Card(GameObject& parent, const char* name, float width, Vec2 position) {
    GameObject& card = Element(parent, name);
    // The height starts at zero because the size fitter below sets it from the content. Only the
    // width is a real choice, and the children have to fit inside it.
    engine::RequireRect(card).Place({0.5f, 0.5f}, position, {width, 0});
    auto& image = card.AddComponent<engine::UiImage>();
    image.style = engine::ImageStyle::Card;
    image.card = look::PaperCard();
    image.card.radius = 26;
    auto& column = card.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {kPadding, kPadding, kPadding - 4, kPadding};
    column.spacing = 14;
    column.childAlignment = engine::ChildAlignment::UpperCenter;
    card.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return card;
}

// Makes a row whose children keep their preferred widths and sit together in the middle. Without
// switching off the forced expansion, spare width would be shared out among the children and the
// gaps between buttons would no longer be `spacing`.
GameObject& Row(GameObject& parent, const char* name, float spacing) {
    GameObject& row = Element(parent, name);
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = spacing;
    layout.childForceExpandWidth = false;
    layout.childAlignment = engine::ChildAlignment::MiddleCenter;
    return row;
}

// Tells the surrounding layout group what size to give the object. A width of 0 asks for nothing,
// which suits rows and fields that take their width from the card's column. Each call adds another
// LayoutElement, so call it once per object; MenuButton has already done so for its buttons.
void Size(GameObject& o, Vec2 size) {
    auto& e = o.AddComponent<engine::LayoutElement>();
    e.preferredWidth = size.x;
    e.preferredHeight = size.y;
}

enum class Look { Action, Paper, Sun };

// Starts from one of the two shared cards and changes only a copy, so the other users of those
// cards are not affected. The action card keeps its own outline, while the lighter looks get a
// faint ink one.
engine::CardStyle ButtonCard(Look look) {
    engine::CardStyle c = look == Look::Action ? look::ActionCard() : look::PaperCard();
    c.radius = 20;
    if (look == Look::Sun) c.fill = engine::Mix(palette::kSun, palette::kPaper, 0.55f);
    if (look != Look::Action) c.outlineColor = palette::kInk.WithAlpha(0.18f);
    c.shadowSoftness = 10;
    return c;
}

/// A menu button: it keeps its place and size, while its face (the "Hover" bone under it, holding the card and
/// the words) grows under the pointer. Returns the button; its face's card is the tinted graphic.
engine::Button& MenuButton(MenuInterface& ui, GameObject& parent, const char* name, Vec2 size, Look look) {
    GameObject& o = Element(parent, name);
    // The size is given twice: the rectangle's own size serves a button that stands outside any
    // layout group, and the layout element serves one inside a row.
    engine::RequireRect(o).sizeDelta = size;
    Size(o, size);
    // The layout group sees only the outer object, so the face can grow without pushing the
    // neighbours aside. WordButton, LevelButton and BuildCorners find this child by the name
    // "Hover", so a new name must be changed there too.
    GameObject& face = Element(o, "Hover");
    engine::RequireRect(face).Stretch();
    auto& card = face.AddComponent<engine::UiImage>();
    card.style = engine::ImageStyle::Card;
    card.card = ButtonCard(look);
    auto& button = o.AddComponent<engine::Button>();
    button.targetGraphic = card;
    // Both tints are greys just below white: the card dims slightly under the pointer (0.96) and
    // clearly when pressed (0.85).
    button.tints.highlighted = {0.96f, 0.96f, 0.96f, 1};
    button.tints.pressed = {0.85f, 0.85f, 0.85f, 1};
    // Made on the first call and shared by every menu button after that; each button still has an
    // Animator of its own.
    static const engine::ControllerPtr hover = MakeHoverController();
    o.AddComponent<engine::Animator>(hover);
    ui.hoverButtons.push_back(&button);
    return button;
}

/// A button with one line of words, and a picture before them.
engine::Button& WordButton(MenuInterface& ui, GameObject& parent, const char* name, const char* key, const char* emoji,
                           Vec2 size, Look look) {
    engine::Button& button = MenuButton(ui, parent, name, size, look);
    // The words go on the face and not on the button itself, so that they grow together with the
    // card.
    GameObject& face = button.transform().Find("Hover")->gameObject();
    engine::Text& words =
        CentredLabel(face, "Words", kButtonText, look == Look::Action ? palette::kPaper : palette::kInk, true);
    engine::RequireRect(words.gameObject()).Stretch();
    words.wrap = false;
    // An empty `emoji` gives no prefix and no stray spaces, but a null one must not be passed, as
    // its first character is read. With "👍" the label shows the picture, two spaces and then the
    // translated words.
    Localize(ui, words, key, emoji[0] ? std::string(emoji) + "  " : std::string());
    return button;
}

/// A level's button: a large picture, its name and one line on what is done there.
engine::Button& LevelButton(MenuInterface& ui, GameObject& parent, const char* name, const char* emoji, const char* key,
                            engine::Color tint) {
    engine::Button& button = MenuButton(ui, parent, name, {262, 220}, Look::Paper);
    GameObject& face = button.transform().Find("Hover")->gameObject();
    // MenuButton has already put the paper card on the face; here its fill and outline are
    // replaced by shades of the level's own colour.
    auto* card = face.GetComponent<engine::UiImage>();
    card->card.fill = engine::Mix(tint, palette::kPaper, 0.78f);
    card->card.outlineColor = tint.WithAlpha(0.55f);
    card->card.outlineWidth = 2.5f;
    auto& column = face.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {14, 14, 18, 14};
    column.spacing = 4;
    column.childAlignment = engine::ChildAlignment::UpperCenter;
    engine::Text& picture = CentredLabel(face, "Picture", 64, palette::kInk);
    picture.text = emoji;
    Size(picture.gameObject(), {0, 84});
    engine::Text& title = CentredLabel(face, "Name", 28, palette::kInk, true);
    // `key` is only a stem: "menu.level.water" becomes "menu.level.water.name" here and
    // "menu.level.water.about" for the line below. Both entries have to exist in the language
    // tables for a new level.
    Localize(ui, title, (std::string(key) + ".name").c_str());
    engine::Text& about = CentredLabel(face, "About", 20, palette::kInk.WithAlpha(0.85f));
    Localize(ui, about, (std::string(key) + ".about").c_str());
    return button;
}

// Builds the splash on its own canvas, so that it can be handled apart from the menu and covers
// all of it. The title screen comes first and the black sheet second, which puts the black on top:
// the screen starts fully black, and the title shows only once the sheet becomes transparent.
void BuildSplash(MenuInterface& ui, engine::World& world) {
    GameObject& canvas = world.CreateObject("Splash canvas");
    auto& c = canvas.AddComponent<engine::Canvas>();
    // Higher than the menu canvas, which keeps the default order, so the splash stays on top
    // although it is built last on a separate canvas.
    c.sortOrder = 50;
    c.matchWidthOrHeight = 1;
    ui.splashCanvas = &canvas;

    GameObject& intro = Element(canvas, names::kIntroScreen);
    engine::RequireRect(intro).Stretch();
    auto& backdrop = intro.AddComponent<engine::UiImage>();
    // Wider than any window, so that it is only ever cut, never stretched.
    constexpr int kBackdropWidth = 1600, kBackdropHeight = 600;
    backdrop.SetPicture(MakeTitleBackdrop(kBackdropWidth, kBackdropHeight, 7));
    auto& cover = intro.AddComponent<CoverImage>();
    cover.image = backdrop;
    // 1600 / 600 is about 2.67, wider than the 2.33 of a 21:9 window. The cast comes before the
    // division; with whole numbers the result would be cut down to 2 and the picture would be
    // cropped wrongly.
    cover.pictureAspect = static_cast<float>(kBackdropWidth) / kBackdropHeight;
    GameObject& column = Element(intro, "Name");
    engine::RequireRect(column).Place({0.5f, 0.5f}, {0, 90}, {900, 360});
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.childAlignment = engine::ChildAlignment::MiddleCenter;
    layout.spacing = 0;
    engine::Text& sprout = CentredLabel(column, "Sprout", 96, palette::kInk);
    sprout.text = "🌱";
    engine::Text& title = CentredLabel(column, "Title", 132, palette::kAction, true);
    // The game's name is the same in every language, so it is set directly and stays out of
    // localizedLabels.
    title.text = "Filiz";
    engine::Text& tagline = CentredLabel(column, "Tagline", 32, palette::kInk, true);
    Localize(ui, tagline, "menu.splash.tagline");

    GameObject& black = Element(canvas, names::kSplash);
    engine::RequireRect(black).Stretch();
    auto& image = black.AddComponent<engine::UiImage>();
    image.color = {0, 0, 0, 1};
    ui.blackImage = &image;
    ui.introScreen = &intro;
}

// Builds the login card: title, explanation, the nickname field and a row with the ways to
// confirm. The field is put together by hand from a card image, an InputField and two labels, and
// the InputField needs both labels assigned before it can show typed text or the placeholder.
void BuildLogin(MenuInterface& ui, GameObject& canvas, bool touch) {
    GameObject& card = Card(canvas, names::kLoginPanel, 600, {0, 10});
    ui.loginPanel = &card;
    engine::Text& title = CentredLabel(card, "Title", kHeading, palette::kInk, true);
    Localize(ui, title, "menu.login.title", "🌱 ");
    engine::Text& body = CentredLabel(card, "Body", look::kBodyText + 2, palette::kInk);
    Localize(ui, body, "menu.login.body");

    GameObject& fieldObject = Element(card, names::kNickNameField);
    Size(fieldObject, {0, 76});
    auto& box = fieldObject.AddComponent<engine::UiImage>();
    box.style = engine::ImageStyle::Card;
    box.card = look::PaperCard();
    box.card.fill = palette::kWallLight;
    box.card.radius = 16;
    box.card.outlineWidth = 3;
    box.card.outlineColor = palette::kAction.WithAlpha(0.8f);
    box.card.shadowSoftness = 0;
    auto& field = fieldObject.AddComponent<engine::InputField>();
    field.characterLimit = 24;
    field.caretColor = palette::kAction;
    field.caretWidth = 3;
    engine::Text& typed = CentredLabel(fieldObject, "Text", 32, palette::kInk, true);
    engine::RectTransform& typedRect = engine::RequireRect(typed.gameObject());
    typedRect.Stretch();
    // After Stretch, a negative size delta shrinks the text inside its field: 18 units on the left
    // and right, 4 above and below. In a card 600 wide the field is 540 wide and the text 504. The
    // placeholder uses the same inset, so that typing starts where the hint stood.
    typedRect.sizeDelta = {-36, -8};
    typed.horizontal = engine::HorizontalAlign::Left;
    // A nickname stays on one line; wrapped text would run out of a field that is only 76 high.
    typed.wrap = false;
    engine::Text& placeholder = CentredLabel(fieldObject, "Placeholder", 30, palette::kInk.WithAlpha(0.45f));
    engine::RectTransform& placeholderRect = engine::RequireRect(placeholder.gameObject());
    placeholderRect.Stretch();
    placeholderRect.sizeDelta = {-36, -8};
    placeholder.horizontal = engine::HorizontalAlign::Left;
    placeholder.wrap = false;
    Localize(ui, placeholder, "menu.login.placeholder", "✏️ ");
    field.textComponent = typed;
    field.placeholder = placeholder;
    ui.nickNameField = &field;
    fieldObject.AddComponent<FocusWhenShown>().field = field;

    // A desktop player presses Enter; a touch device has a button instead, which the input-mode check shows.
    GameObject& row = Row(card, "Confirm row", 0);
    Size(row, {0, kButtonHeight + 4});
    GameObject& hint = Row(row, "Enter hint", 10);
    GameObject& cap = Element(hint, "Key");
    Size(cap, {92, 40});
    auto& capCard = cap.AddComponent<engine::UiImage>();
    capCard.style = engine::ImageStyle::Card;
    capCard.card = look::ActionCard();
    capCard.card.radius = 9;
    capCard.card.shadowSoftness = 4;
    // The key cap is a drawing, not a button, so it must not catch the pointer.
    capCard.raycastTarget = false;
    engine::Text& capText = CentredLabel(cap, "Letter", 20, palette::kPaper, true);
    engine::RequireRect(capText.gameObject()).Stretch();
    capText.text = "Enter";
    capText.wrap = false;
    engine::Text& hintText = CentredLabel(hint, "What", look::kBodyText, palette::kInk.WithAlpha(0.8f));
    hintText.wrap = false;
    Localize(ui, hintText, "menu.login.hint");
    // Only the hint is switched by `touch` here. It is also handed out in enterHint, so that it
    // can be switched again later.
    hint.SetActive(!touch);
    ui.enterHint = &hint;

    ui.nickNameApply =
        &WordButton(ui, row, names::kNickNameApply, "menu.login.confirm", "👍", {300, kButtonHeight}, Look::Action);
}

// Builds the question that confirms the nickname, as a full-screen veil with a card on it. The
// veil is the parent, so turning `dialog` on or off shows or hides both together.
void BuildDialog(MenuInterface& ui, GameObject& canvas) {
    GameObject& dialog = Element(canvas, names::kDialog);
    engine::RequireRect(dialog).Stretch();
    // A veil over the menu: it keeps clicks from the cards behind the question.
    auto& veil = dialog.AddComponent<engine::UiImage>();
    veil.color = palette::kInk.WithAlpha(0.45f);
    ui.dialog = &dialog;

    GameObject& card = Card(dialog, "Question", 620, {0, 10});
    engine::Text& title = CentredLabel(card, "Title", 34, palette::kInk, true);
    // The nickname is the player's own writing: shown literally.
    title.rich = false;
    auto& setter = title.gameObject().AddComponent<LocalizationTitleSetter>();
    // The title needs the nickname as its "name" argument, which the plain Localize helper does
    // not supply, so a LocalizationTitleSetter holds the text. The subscription below is made on
    // the entry already stored in Titles, not on a temporary that would be gone after this line.
    setter.Titles.push_back({engine::LocalizedString("menu.dialog.title"), "name", ""});
    // The callback holds a Ref and tests it, so a text that arrives after the label was destroyed
    // is dropped.
    engine::Ref<engine::Text> titleRef = title;
    setter.Titles.back().Title.Subscribe(title, [titleRef](const std::string& text) {
        if (titleRef) titleRef->text = text;
    });
    ui.dialogTitle = &setter;
    // Pushed by hand because this title bypasses the Localize helper; the intro title is treated
    // the same way.
    ui.localizedLabels.push_back(&title);
    engine::Text& body = CentredLabel(card, "Body", look::kBodyText + 2, palette::kInk);
    Localize(ui, body, "menu.dialog.body");
    GameObject& row = Row(card, "Answers", 24);
    Size(row, {0, kButtonHeight + 8});
    ui.dialogCancel =
        &WordButton(ui, row, names::kDialogCancel, "menu.dialog.change", "✏️", {250, kButtonHeight}, Look::Paper);
    ui.dialogApply =
        &WordButton(ui, row, names::kDialogApply, "menu.dialog.yes", "👍", {250, kButtonHeight}, Look::Action);
    // Hidden once it is complete. This is the one panel switched off here; the others are returned
    // as they were created.
    dialog.SetActive(false);
}

// Builds the intro card: a greeting, a short text, four goals in a grid and the button that leads
// on.
void BuildIntro(MenuInterface& ui, GameObject& canvas) {
    GameObject& card = Card(canvas, names::kIntroPanel, 720, {0, 0});
    ui.introPanel = &card;
    engine::Text& title = CentredLabel(card, "Title", kHeading, palette::kInk, true);
    // GreetByName looks up the nickname each time it is enabled, so a name entered on the login
    // card appears when this panel is next shown.
    title.gameObject().AddComponent<GreetByName>().Bind(title, "menu.intro.title", "menu.intro.title_nameless", "🌍 ");
    ui.localizedLabels.push_back(&title);
    engine::Text& body = CentredLabel(card, "Body", look::kBodyText + 2, palette::kInk);
    Localize(ui, body, "menu.intro.body");
    GameObject& grid = Element(card, "Goals");
    auto& cells = grid.AddComponent<engine::GridLayoutGroup>();
    // Two columns need 2 * 316 + 16 = 648 of the 660 units inside a card 720 wide. Four goals make
    // two rows, 2 * 58 + 12 = 128 high.
    cells.cellSize = {316, 58};
    cells.spacing = {16, 12};
    cells.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    cells.constraintCount = 2;
    cells.childAlignment = engine::ChildAlignment::MiddleCenter;
    struct Goal {
        const char* emoji;
        const char* key;
        engine::Color tint;
    };
    const Goal goals[] = {{"💧", "menu.intro.water", palette::kWater},
                          {"⚡", "menu.intro.energy", palette::kSun},
                          {"🌳", "menu.intro.nature", palette::kLeafLight},
                          {"♻️", "menu.intro.waste", palette::kTeal}};
    for (const Goal& g : goals) {
        GameObject& chip = Element(grid, "Goal");
        auto& chipCard = chip.AddComponent<engine::UiImage>();
        chipCard.style = engine::ImageStyle::Card;
        chipCard.card = look::PaperCard();
        chipCard.card.fill = engine::Mix(g.tint, palette::kPaper, 0.72f);
        chipCard.card.shadowSoftness = 0;
        // Half of the cell height of 58, which makes the ends of the chip fully round; change the
        // two together.
        chipCard.card.radius = 29;
        chipCard.raycastTarget = false;
        engine::Text& words = CentredLabel(chip, "Words", look::kBodyText, palette::kInk, true);
        engine::RequireRect(words.gameObject()).Stretch();
        words.wrap = false;
        Localize(ui, words, g.key, std::string(g.emoji) + "  ");
    }
    GameObject& row = Row(card, "Next row", 0);
    Size(row, {0, kButtonHeight + 10});
    ui.introNext =
        &WordButton(ui, row, names::kIntroNext, "menu.intro.next", "▶️", {320, kButtonHeight}, Look::Action);
}

// Builds the choice of a child: a question card near the top and two buttons near the bottom,
// leaving the middle open for the figures in the world. The full-screen panel has no image of its
// own, so nothing is drawn over them.
void BuildCharacterChoice(MenuInterface& ui, GameObject& canvas) {
    GameObject& panel = Element(canvas, names::kCharacterPanel);
    engine::RequireRect(panel).Stretch();
    ui.characterPanel = &panel;
    GameObject& card = Card(panel, "Question", 560, {0, 0});
    engine::RectTransform& cardRect = engine::RequireRect(card);
    // Below the corners' row, so that it never meets the language buttons on a narrow screen.
    cardRect.Place({0.5f, 1}, {0, -100}, {560, 0});
    engine::Text& title = CentredLabel(card, "Title", 36, palette::kInk, true);
    Localize(ui, title, "menu.character.title");
    // Each button stands under its child, who turns on a stand in the world behind.
    for (bool girl : {true, false}) {
        GameObject& slot = Element(panel, girl ? "Girl slot" : "Boy slot");
        // The girl's slot is centred 200 units left of the middle and the boy's 200 units right.
        // At 260 wide they leave 140 units between them. The offset has to stay kCharacterSlot,
        // since the figures are lined up with the same constant.
        engine::RequireRect(slot).Place({0.5f, 0}, {girl ? -kCharacterSlot : kCharacterSlot, 24}, {260, 76});
        engine::Button& b =
            WordButton(ui, slot, girl ? names::kChooseGirl : names::kChooseBoy,
                       girl ? "menu.character.girl" : "menu.character.boy", girl ? "👧" : "👦", {240, 72}, Look::Action);
        // The slot has no layout group, so nothing else would position the button inside it.
        engine::RequireRect(b.gameObject()).Place({0.5f, 0.5f}, {0, 0}, {240, 72});
        (girl ? ui.chooseGirl : ui.chooseBoy) = &b;
    }
}

// Builds the level card with a row of levels and a row of general buttons under it. Without
// `colorsOfLife` the third level is not made and ui.colors stays null, so test that pointer before
// using it.
void BuildLevels(MenuInterface& ui, GameObject& canvas, bool colorsOfLife) {
    // Three level buttons need 3 * 262 + 2 * 22 = 830 units and a card 900 wide offers 840; two
    // need 546 and a card 640 wide offers 580. Even the wider card fits the 960 units of a 4:3
    // window.
    GameObject& card = Card(canvas, names::kLevelPanel, colorsOfLife ? 900 : 640, {0, 0});
    ui.levelPanel = &card;
    engine::Text& title = CentredLabel(card, "Title", kHeading, palette::kInk, true);
    Localize(ui, title, "menu.levels.title");
    GameObject& levels = Row(card, "Levels", 22);
    Size(levels, {0, 230});
    ui.water = &LevelButton(ui, levels, names::kWaterLevel, "💧", "menu.level.water", palette::kWater);
    ui.energy = &LevelButton(ui, levels, names::kEnergyLevel, "⚡", "menu.level.energy", palette::kSun);
    if (colorsOfLife)
        ui.colors = &LevelButton(ui, levels, names::kColorsLevel, "🌻", "menu.level.colors", palette::kLeafLight);
    GameObject& more = Row(card, "More", 22);
    Size(more, {0, 70});
    ui.restart = &WordButton(ui, more, names::kRestart, "menu.restart", "🔄", {262, 62}, Look::Paper);
    ui.exit = &WordButton(ui, more, names::kExit, "menu.exit", "🚪", {262, 62}, Look::Paper);
    ui.backToCity =
        &WordButton(ui, more, names::kBackToCity, "city.menu.back_to_city", "🏙️", {262, 62}, Look::Action);
}

/// The game's name in the top left, and the two languages in the top right.
void BuildCorners(MenuInterface& ui, GameObject& canvas) {
    GameObject& logo = Element(canvas, "Logo");
    engine::RequireRect(logo).Place({0, 1}, {look::kMargin, -look::kMargin}, {176, 64});
    auto& logoCard = logo.AddComponent<engine::UiImage>();
    logoCard.style = engine::ImageStyle::Card;
    logoCard.card = look::PaperCard();
    // Half of the height of 64, for round ends.
    logoCard.card.radius = 32;
    logoCard.raycastTarget = false;
    engine::Text& name = CentredLabel(logo, "Name", 34, palette::kAction, true);
    engine::RequireRect(name.gameObject()).Stretch();
    name.text = "🌱 Filiz";
    name.wrap = false;

    constexpr float kLanguageWidth = 150, kLanguageGap = 10;
    // The bar's width follows the number of locales: two give 2 * 150 + 10 = 310 units. A further
    // language widens the bar to the left, towards the logo, by 160.
    const auto count = static_cast<float>(std::size(engine::Localization::kLocaleOrder));
    GameObject& bar = Row(canvas, "Languages", kLanguageGap);
    engine::RequireRect(bar).Place({1, 1}, {-look::kMargin, -look::kMargin},
                                   {count * kLanguageWidth + (count - 1) * kLanguageGap, 60});
    ui.languageBar = &bar;
    for (const std::string_view view : engine::Localization::kLocaleOrder) {
        const std::string code(view);
        engine::Button& b = MenuButton(ui, bar, names::LanguageButton(code).c_str(), {kLanguageWidth, 60}, Look::Paper);
        GameObject& face = b.transform().Find("Hover")->gameObject();
        engine::Text& words = CentredLabel(face, "Words", 24, palette::kInk, true);
        engine::RequireRect(words.gameObject()).Stretch();
        words.wrap = false;
        // Each language is named in itself, so that whoever cannot read the other finds their own.
        words.text = engine::Localization::Current().Find(code, "locale.name").value_or(code);
        auto& looks = b.gameObject().AddComponent<LanguageButtonLook>();
        // These fields are filled right after the component is added, because its Start paints the
        // button from them.
        looks.code = code;
        looks.card = face.GetComponent<engine::UiImage>();
        looks.label = words;
        looks.chosenFill = palette::kAction;
        looks.chosenText = palette::kPaper;
        looks.otherFill = palette::kPaper;
        looks.otherText = palette::kInk;
        ui.languages.emplace_back(code, &b);
    }
}

}  // namespace

// Builds the interface and returns it by value. The world owns the objects, so the pointers are
// good only as long as those objects live. The dialog is built after the panels so that its veil
// covers them, and the corners after the dialog, which leaves the language buttons above the veil.
MenuInterface BuildMenuInterface(engine::World& world, const MenuInterfaceOptions& options) {
    MenuInterface ui;
    GameObject& canvas = world.CreateObject("Menu interface");
    auto& c = canvas.AddComponent<engine::Canvas>();
    // 1 scales by height alone, which keeps the layout 720 high in every window; the splash canvas
    // uses the same setting.
    c.matchWidthOrHeight = 1;
    engine::RequireRect(canvas);
    ui.canvas = &canvas;
    BuildLogin(ui, canvas, options.touch);
    BuildIntro(ui, canvas);
    BuildCharacterChoice(ui, canvas);
    BuildLevels(ui, canvas, options.colorsOfLife);
    BuildDialog(ui, canvas);
    BuildCorners(ui, canvas);
    BuildSplash(ui, world);
    return ui;
}

}  // namespace filiz
