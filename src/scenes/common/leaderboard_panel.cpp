#include "scenes/common/leaderboard_panel.h"

#include <string>

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/accounts/account_texts.h"
#include "game/accounts/score_show_manager.h"
#include "game/core/localization_title_setter.h"
#include "scenes/common/ui_elements.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec2;

// The card on a layout whose height always spans 720 units: ten rows, the own line and the close button fit a
// wide, low window as well as a 4:3 one.
constexpr float kCardWidth = 780;
constexpr float kCardPadding = 24;
constexpr float kRowHeight = 36;
constexpr float kRowSpacing = 3;
constexpr float kMinRows = 4;
constexpr float kHeadText = 20;  ///< the column captions, as small as text may be
constexpr float kOwnHeight = 50;
constexpr float kHeaderHeight = look::kTouchTarget;
/// Above everything else of every scene.
constexpr int kSortOrder = 100;
/// The columns' widths in canvas units; the name takes what is left.
constexpr float kRankWidth = 64;
constexpr float kMedalWidth = 40;
constexpr float kResultWidth = 150;
constexpr float kWrongWidth = 120;

/// A label on one line: the board's cells never wrap.
engine::Text& Line(GameObject& parent, const char* name, float size, engine::Color colour, bool bold = false) {
    engine::Text& t = Label(parent, name, size, colour, bold);
    t.wrap = false;
    return t;
}

/// A cell of a row: a fixed width, or the room left over when `width` is 0.
engine::Text& Cell(GameObject& row, const char* name, float width, float size, engine::Color colour, bool bold,
                   engine::HorizontalAlign align) {
    engine::Text& t = Line(row, name, size, colour, bold);
    t.horizontal = align;
    auto& e = t.gameObject().AddComponent<engine::LayoutElement>();
    if (width > 0) {
        e.preferredWidth = width;
        e.minWidth = width;
    } else {
        e.preferredWidth = 0;
        e.flexibleWidth = 1;
    }
    return t;
}

GameObject& Columns(GameObject& row, float height) {
    auto& size = row.AddComponent<engine::LayoutElement>();
    size.preferredHeight = height;
    size.minHeight = height;
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.padding = {12, 18, 0, 0};
    layout.spacing = 8;
    layout.childForceExpandWidth = false;
    layout.childControlHeight = true;
    layout.childForceExpandHeight = true;
    return row;
}

/// The medal and the tint that set the first three apart, and a dash for a line without a rank yet.
class RankDecor : public engine::Component {
public:
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Text> medal;
    engine::Ref<engine::UiImage> background;
    /// Red only when there were wrong answers: a clean run is nothing to be warned about.
    engine::Ref<engine::Text> wrong;
    engine::Color plain = palette::kPaper.WithAlpha(0);

    void LateUpdate() override {
        if (wrong) wrong->color = wrong->text == "0" ? palette::kInk.WithAlpha(0.72f) : palette::kWrong;
        if (!rank || !medal) return;
        if (rank->text == "0") rank->text = "–";
        const std::string& r = rank->text;
        const char* picture = r == "1" ? "🥇" : r == "2" ? "🥈" : r == "3" ? "🥉" : "";
        if (medal->text != picture) medal->text = picture;
        if (!background) return;
        if (r == "1") {
            background->color = palette::kSun.WithAlpha(0.30f);
        } else if (r == "2") {
            background->color = palette::kStone.WithAlpha(0.30f);
        } else if (r == "3") {
            background->color = palette::kWood.WithAlpha(0.22f);
        } else {
            background->color = plain;
        }
    }
};

/// Puts the rank, medal, name, result and wrong-answer cells into `row` and ties them to its `ScoreEntry`.
ScoreEntry& FillRow(GameObject& row, float size, bool own) {
    auto& image = row.AddComponent<engine::UiImage>();
    image.style = engine::ImageStyle::Card;
    image.card.radius = 10;
    image.card.shadowSoftness = 0;
    image.raycastTarget = false;
    auto& entry = row.AddComponent<ScoreEntry>();
    const engine::Color ink = palette::kInk;
    engine::Text& rank = Cell(row, "Rank", kRankWidth, size, ink, true, engine::HorizontalAlign::Center);
    engine::Text& medal = Cell(row, "Medal", kMedalWidth, size, ink, false, engine::HorizontalAlign::Center);
    engine::Text& name = Cell(row, "Name", 0, size, ink, own, engine::HorizontalAlign::Left);
    // A player's name is shown exactly as typed, never read as markup.
    name.rich = false;
    engine::Text& result = Cell(row, "Result", kResultWidth, size, ink, true, engine::HorizontalAlign::Right);
    engine::Text& wrong =
        Cell(row, "Wrong", kWrongWidth, size, palette::kWrong, false, engine::HorizontalAlign::Center);
    entry.rankText = rank;
    entry.usernameText = name;
    entry.timeText = result;
    entry.wrongText = wrong;
    auto& decor = row.AddComponent<RankDecor>();
    decor.rank = rank;
    decor.medal = medal;
    decor.background = image;
    decor.wrong = wrong;
    if (own) {
        image.card = look::OptionCard();
        image.card.fill = palette::kPaper;
        image.card.outlineColor = palette::kAction;
        image.card.outlineWidth = 2.5f;
        decor.background = {};
    } else {
        image.color = decor.plain;
    }
    return entry;
}

/// A row's template: the cells of one record, built when the board fills.
engine::Template RowTemplate() {
    return engine::Template("Leaderboard row", [](GameObject& row) {
        engine::RequireRect(row);
        Columns(row, kRowHeight);
        FillRow(row, look::kBodyText, false);
    });
}

/// The column captions above the rows.
void Heads(GameObject& card) {
    GameObject& heads = Columns(Element(card, "Heads"), 28);
    const engine::Color soft = palette::kInk.WithAlpha(0.72f);  // 4.5:1 on paper
    Localize(Cell(heads, "Rank", kRankWidth, kHeadText, soft, true, engine::HorizontalAlign::Center),
             accounttexts::kBoardRank);
    Cell(heads, "Medal", kMedalWidth, kHeadText, soft, false, engine::HorizontalAlign::Center);
    Localize(Cell(heads, "Name", 0, kHeadText, soft, true, engine::HorizontalAlign::Left), accounttexts::kBoardName);
    Localize(Cell(heads, "Result", kResultWidth, kHeadText, soft, true, engine::HorizontalAlign::Right),
             accounttexts::kBoardResult);
    Localize(Cell(heads, "Wrong", kWrongWidth, kHeadText, soft, true, engine::HorizontalAlign::Center),
             accounttexts::kBoardWrong, "❌ ");
}

/// Shows a friendly line in place of the list while it has no rows.
class EmptyListNote : public engine::Component {
public:
    engine::Ref<engine::Transform> rows;
    engine::Ref<engine::GameObject> note;

    void LateUpdate() override {
        if (!rows || !note) return;
        bool any = false;
        for (engine::Transform* child : rows->children())
            any = any || (&child->gameObject() != note.Get() && child->gameObject().activeSelf());
        if (note->activeSelf() == any) note->SetActive(!any);
    }
};

/// Shows the own line, with its caption, only once it has a name to show: a level started without registering
/// has none, and an empty frame would look broken.
class OwnLineVisibility : public engine::Component {
public:
    engine::Ref<ScoreEntry> own;
    engine::Ref<engine::GameObject> caption;

    void LateUpdate() override {
        if (!own || !own->usernameText) return;
        const bool named = !own->usernameText->text.empty();
        if (own->gameObject().activeSelf() != named) own->gameObject().SetActive(named);
        if (caption && caption->activeSelf() != named) caption->SetActive(named);
    }
};

/// Escape closes the open board before anything under it hears the key.
class BoardEscape : public engine::Component {
public:
    engine::Ref<engine::Button> close;

    void OnEnable() override { world().input().ClaimKey(engine::Key::Escape, this); }
    void OnDisable() override { world().input().ReleaseKey(engine::Key::Escape, this); }
    void Update() override {
        if (close && world().input().ClaimedKeyDown(engine::Key::Escape, this)) close->Press();
    }
};

engine::Button& CloseButton(GameObject& card) {
    GameObject& holder = Element(card, "Footer");
    holder.AddComponent<engine::LayoutElement>().preferredHeight = look::kTouchTarget;
    GameObject& o = Element(holder, "LeaderboardClose");
    engine::RequireRect(o).Place({0.5f, 0.5f}, {0, 0}, {240, look::kTouchTarget});
    CardImage(o, look::ActionCard(), look::kTouchTarget / 2);
    engine::Text& word = Line(o, "Word", look::kBodyText + 2, palette::kPaper, true);
    engine::RequireRect(word.gameObject()).Stretch();
    word.horizontal = engine::HorizontalAlign::Center;
    Localize(word, "leaderboard.close");
    auto& button = o.AddComponent<engine::Button>();
    button.tints = look::ButtonTints();
    return button;
}

}  // namespace

LeaderboardPanel BuildLeaderboardPanel(engine::World& world) {
    engine::World::WakeScope scope(world);
    LeaderboardPanel p;
    GameObject& root = world.CreateObject("Leaderboard");
    p.root = &root;
    auto& board = root.AddComponent<ScoreShowManager>();
    root.AddComponent<ScoreMigrationManager>();
    root.AddComponent<SimpleBackupManager>();
    p.board = &board;

    GameObject& canvasObject = world.CreateObject("LeaderboardCanvas", &root.transform());
    ScreenCanvas(canvasObject, kSortOrder);
    p.canvas = &canvasObject;

    // The world and the panels under the board dim, and take no clicks while it is open.
    GameObject& veil = Element(canvasObject, "Veil");
    engine::RequireRect(veil).Stretch();
    veil.AddComponent<engine::UiImage>().color = palette::kInk.WithAlpha(0.45f);

    GameObject& card = Element(canvasObject, "LeaderboardCard");
    engine::RequireRect(card).Place({0.5f, 0.5f}, {0, 0}, {kCardWidth, 0});
    CardImage(card, look::PaperCard(), 24);
    auto& column = card.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {kCardPadding, kCardPadding, kCardPadding - 6, kCardPadding - 4};
    column.spacing = 8;
    card.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    // The title and the number of players, with the cross at the right.
    GameObject& header = Element(card, "Header");
    header.AddComponent<engine::LayoutElement>().preferredHeight = kHeaderHeight;
    engine::Text& title = Line(header, "Title", look::kTitleText + 4, palette::kInk, true);
    engine::RequireRect(title.gameObject()).Place({0, 0.5f}, {6, 0}, {360, kHeaderHeight});
    Localize(title, accounttexts::kBoardTitle, "🏆 ");
    engine::Text& total = Line(header, "Total", look::kBodyText, palette::kAction, true);
    engine::RequireRect(total.gameObject()).Place({1, 0.5f}, {-look::kTouchTarget - 18, 0}, {300, kHeaderHeight});
    total.horizontal = engine::HorizontalAlign::Right;
    auto& totalSetter = total.gameObject().AddComponent<LocalizationTitleSetter>();
    TitleData count;
    count.Title = engine::LocalizedString(accounttexts::kBoardTotal);
    count.TargetPointer = accounttexts::kCountPlaceholder;
    count.ReplacedText = "…";
    totalSetter.Titles.push_back(count);
    board.totalEntriesText = totalSetter;
    p.closeCorner = &CloseCross(header, "LeaderboardCloseCorner", look::kTouchTarget);

    Heads(card);

    GameObject& rows = Element(card, "Rows");
    // The list is as long as its rows, but never shorter than a few, so that the note of an empty board fits.
    auto& rowsSize = rows.AddComponent<engine::LayoutElement>();
    rowsSize.minHeight = kMinRows * (kRowHeight + kRowSpacing) - kRowSpacing;
    auto& rowsLayout = rows.AddComponent<engine::VerticalLayoutGroup>();
    rowsLayout.spacing = kRowSpacing;
    rowsLayout.childForceExpandHeight = false;
    engine::Text& empty = Line(rows, "Empty", look::kBodyText, palette::kInk.WithAlpha(0.7f));
    engine::RectTransform& emptyRect = engine::RequireRect(empty.gameObject());
    emptyRect.Stretch();
    empty.gameObject().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    empty.horizontal = engine::HorizontalAlign::Center;
    empty.wrap = true;
    Localize(empty, "leaderboard.empty");
    p.rows = &rows.transform();
    board.contentParent = rows.transform();
    board.scoreEntryTemplate = RowTemplate();
    auto& note = card.AddComponent<EmptyListNote>();
    note.rows = rows.transform();
    note.note = empty.gameObject();

    // The player's own line, set apart below the list with a caption of its own.
    engine::Text& caption = Line(card, "OwnCaption", 20, palette::kAction, true);
    caption.gameObject().AddComponent<engine::LayoutElement>().preferredHeight = 28;
    Localize(caption, accounttexts::kBoardYou, "⭐ ");
    GameObject& own = Columns(Element(card, "OwnLine"), kOwnHeight);
    board.PlayerScoreArea = FillRow(own, look::kBodyText + 2, true);
    auto& ownShown = card.AddComponent<OwnLineVisibility>();
    ownShown.own = board.PlayerScoreArea;
    ownShown.caption = caption.gameObject();

    p.close = &CloseButton(card);

    board.Canvas = canvasObject;
    engine::Ref<ScoreShowManager> self = board;
    auto close = [self] {
        if (!self) return;
        self->ClearAndClose();
        self->LockCursor();
    };
    p.close->onClick.Connect(board, close);
    p.closeCorner->onClick.Connect(board, close);
    canvasObject.AddComponent<BoardEscape>().close = *p.close;
    canvasObject.SetActive(false);
    world.DontDestroyOnLoad(root);
    return p;
}

}  // namespace filiz
