// The litter in the park. While its quest runs, newspapers, boxes, cans, bottles, cups, jars, apple cores and
// banana skins lie on the lawns and the paths. The child walks to each and picks it up with E; the counter on the
// right says how many of each kind it has found. The path guide and a bobbing arrow lead from piece to piece, then
// to the yard's five bins, each with its kind's colour and picture: at a bin E lifts the lid, a bag of what the
// child carried slides in and the lid closes. With every kind in its bin, the quest is done.
#include <array>
#include <memory>
#include <string>

#include "art/models/city/recycling.h"
#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/locale/localization.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/city/city_texts.h"
#include "game/city/trash/recycle_ui_setter.h"
#include "game/city/trash/trash_bin_interactable.h"
#include "game/city/trash/trash_collection_manager.h"
#include "game/city/trash/trash_interactable.h"
#include "game/player/interactable.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_iso.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_missions.h"
#include "scenes/city/missions/trash_mission.h"
#include "scenes/city/missions/waste_pictures.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_entry.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/common/ui_elements.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;

namespace {

/// The kinds in the order the litter is laid out, so that neighbours differ.
constexpr std::array<TrashType, 5> kLitterOrder = {TrashType::Paper, TrashType::Metal, TrashType::Plastic,
                                                   TrashType::Glass, TrashType::Organic};
/// The yard's bins, in the order of the city's bin places.
constexpr std::array<TrashType, 5> kBinOrder = {TrashType::Plastic, TrashType::Paper, TrashType::Glass,
                                                TrashType::Metal, TrashType::Organic};
/// The counter's rows, top to bottom.
constexpr std::array<TrashType, 5> kCounterOrder = {TrashType::Paper, TrashType::Metal, TrashType::Plastic,
                                                    TrashType::Glass, TrashType::Organic};

/// Metres from where the child stands at a bin to the bin's middle, along the place's facing.
constexpr float kBinSetBack = 0.75f;
/// Where the bag starts, above the open bin, and where it ends, deep inside; bin frame, metres.
const Vec3 kBagFrom{0, 1.3f, 0};
const Vec3 kBagTo{0, 0.45f, 0};
/// Metres over a piece of litter, or a bin, at which the arrow's tip bobs.
constexpr float kArrowOverLitter = 0.45f;
constexpr float kArrowOverBin = 1.35f;

}  // namespace

WasteKind WasteKindOf(TrashType type) {
    switch (type) {
        case TrashType::Paper:
            return WasteKind::Paper;
        case TrashType::Metal:
            return WasteKind::Metal;
        case TrashType::Plastic:
            return WasteKind::Plastic;
        case TrashType::Glass:
            return WasteKind::Glass;
        case TrashType::Organic:
            return WasteKind::Organic;
    }
    return WasteKind::Paper;
}

void LitterCounterView::LateUpdate() {
    const bool running = quest && quest->isActive && !quest->isCompleted;
    if (card && card->activeSelf() != running) card->SetActive(running);
}

void LitterGuide::LateUpdate() {
    PathController* guide = PathController::Instance.Get();
    if (guide) helping_ = guide->NeedHelp;
    const bool running = quest && quest->isActive && !quest->isCompleted;
    MissionTipArrow* tip = arrow.Get();
    if (!tip) return;
    // The arrow stands over what the guide leads to, when that is a piece of litter or one of the bins.
    const engine::Transform* target = guide && guide->TargetMission ? guide->TargetMission.Get() : nullptr;
    float over = 0;
    if (target && target->gameObject().GetComponent<TrashInteractable>()) {
        over = kArrowOverLitter;
    } else if (target && target->gameObject().GetComponent<TrashBinInteractable>()) {
        over = kArrowOverBin;
    }
    if (!running || over == 0) {
        if (tip->IsShowing()) tip->CancelTip();
        return;
    }
    tip->restPoint = target->position() + Vec3(0, over, 0);
    if (!tip->IsShowing()) {
        tip->SetCanGiveTip(true);
        tip->GiveTip();
    }
}

void LitterGuide::AimAtWhatIsLeft() {
    TrashCollectionManager* rules = manager.Get();
    PathController* guide = PathController::Instance.Get();
    if (!rules || !guide || !quest || quest->isCompleted || !quest->isActive) return;
    engine::Transform* next = nullptr;
    if (TrashInteractable* litter = rules->FirstTrashInScene()) {
        next = &litter->transform();
    } else {
        // Nothing left lying about and nothing carried, yet a kind is still owed: its bin.
        for (const TrashCollectionData& data : rules->TrashCollectionDatas) {
            if (data.DeliveredTrashAmount >= data.RequiredTrashAmount) continue;
            for (const engine::Ref<TrashBinInteractable>& bin : rules->TrashBinsInScene)
                if (bin && bin->trashType == data.TrashType) next = &bin->transform();
            if (next) break;
        }
    }
    if (!next) return;
    guide->SetNewTarget(next);
    // Closing the guide switched the child's line off; a child who had it on keeps it.
    if (helping_ && !guide->NeedHelp) guide->SetHelp();
}

namespace {

GameObject& Figure(engine::World& world, engine::Transform& parent, const engine::MeshPtr& mesh) {
    GameObject& o = world.CreateObject("Figure", &parent);
    o.AddComponent<engine::MeshRenderer>(mesh);
    return o;
}

const char* KindName(TrashType type) {
    switch (type) {
        case TrashType::Paper:
            return "paper";
        case TrashType::Metal:
            return "metal";
        case TrashType::Plastic:
            return "plastic";
        case TrashType::Glass:
            return "glass";
        case TrashType::Organic:
            return "organic";
    }
    return "waste";
}

/// The counter: a paper card at the top right with a heading and, for each kind, its picture, the number picked up
/// and how many there are to find.
GameObject& BuildCounter(GameObject& canvas, RecycleUISetter& setter, const std::array<int, 5>& required) {
    // One short row of the kinds, so that the card stays clear of the touch buttons also on the widest screens.
    constexpr float kChip = 86, kHead = 32, kRow = 46, kPad = 10;
    const float width = kChip * static_cast<float>(kCounterOrder.size()) + 2 * kPad;
    GameObject& card = Element(canvas, "Litter counter");
    // Under the score and the clock.
    engine::RequireRect(card).Place({1, 1}, {-look::kMargin, -96}, {width, kHead + kRow + 8});
    auto& image = card.AddComponent<engine::UiImage>();
    image.style = engine::ImageStyle::Card;
    image.card = look::PaperCard();
    image.raycastTarget = false;
    engine::Text& heading = Label(card, "Heading", look::kBodyText - 2, palette::kTeal, true);
    engine::RequireRect(heading.gameObject()).Place({0.5f, 1}, {0, -6}, {width - 2 * kPad, kHead});
    heading.horizontal = engine::HorizontalAlign::Center;
    Localize(heading, "mission.trash.counter");
    for (size_t i = 0; i < kCounterOrder.size(); ++i) {
        const TrashType type = kCounterOrder[i];
        const std::string name = std::string("Counter ") + KindName(type);
        GameObject& row = Element(card, name.c_str());
        engine::RequireRect(row).Place({0, 1}, {kPad + kChip * static_cast<float>(i), -kHead - 2}, {kChip, kRow});
        engine::Text& icon = Label(row, "Icon", look::kTitleText, palette::kInk);
        icon.text = WasteEmoji(WasteKindOf(type));
        engine::RequireRect(icon.gameObject()).Place({0, 0.5f}, {0, 0}, {36, kRow});
        engine::Text& amount = Label(row, "Amount", look::kTitleText, palette::kInk, true);
        amount.text = "0";
        amount.horizontal = engine::HorizontalAlign::Right;
        engine::RequireRect(amount.gameObject()).Place({0, 0.5f}, {36, 0}, {18, kRow});
        engine::Text& of = Label(row, "Of", look::kBodyText, palette::kInk);
        of.text = "/" + std::to_string(required[static_cast<size_t>(type)]);
        of.horizontal = engine::HorizontalAlign::Left;
        engine::RequireRect(of.gameObject()).Place({0, 0.5f}, {56, 0}, {30, kRow});
        RecycleUIData data;
        data.trashType = type;
        data.AmountText = amount;
        setter.UIDatas.push_back(data);
    }
    card.SetActive(false);
    return card;
}

}  // namespace

void BuildTrashMission(CityMissionContext& context, QuestData& entry) {
    engine::World& world = context.world;
    const CityObjects& city = context.city;
    if (city.litter.empty() || city.bins.size() < kBinOrder.size()) return;
    QuestISO& quest = QuestAssets::Quest("city.trash");

    // The rules first: the collection must be awake before any piece of litter is enabled or any bin starts.
    GameObject& root = world.CreateObject("Litter collection", &city.root->transform());
    auto& rules = root.AddComponent<TrashCollectionManager>();
    rules.myQuest = &quest;
    std::array<int, 5> required{};
    for (size_t i = 0; i < city.litter.size(); ++i) ++required[static_cast<size_t>(kLitterOrder[i % 5])];
    for (TrashType type : kCounterOrder)
        rules.TrashCollectionDatas.push_back({.TrashType = type,
                                              .CollectedTrashAmount = 0,
                                              .DeliveredTrashAmount = 0,
                                              .RequiredTrashAmount = required[static_cast<size_t>(type)]});

    // The litter, one piece at each place, lying hidden until the quest is given.
    std::vector<engine::Ref<GameObject>> litter;
    for (size_t i = 0; i < city.litter.size(); ++i) {
        const TrashType type = kLitterOrder[i % 5];
        const int variant = static_cast<int>(i / 5);
        const engine::MeshPtr mesh =
            std::make_shared<const engine::Mesh>(MakeLitter(WasteKindOf(type), variant + static_cast<int>(i)));
        GameObject& piece = world.CreateObject(std::string("Litter ") + KindName(type) + " " + std::to_string(i + 1),
                                               &city.litter[i]->transform());
        piece.layer = kInteractableLayer;
        auto& reach = piece.AddComponent<engine::SphereCollider>();
        reach.radius = 0.5f;
        reach.center = {0, 0.2f, 0};
        reach.isTrigger = true;
        Figure(world, piece.transform(), mesh);
        piece.SetActive(false);
        auto& item = piece.AddComponent<TrashInteractable>();
        item.TrashType = type;
        item.localizedInteractionText = engine::LocalizedString(city_texts::kTrashPick);
        litter.emplace_back(piece);
    }

    // The bins: each a step behind where the child stands, its front and picture towards the child.
    for (size_t i = 0; i < kBinOrder.size(); ++i) {
        const TrashType type = kBinOrder[i];
        const WasteKind kind = WasteKindOf(type);
        const engine::Transform& place = city.bins[i]->transform();
        GameObject& binObject = world.CreateObject(std::string("Trash bin ") + KindName(type), &root.transform());
        // The place's facing is the child's: the bin stands ahead of it, its front (-z) turned back to the child.
        binObject.transform().SetPositionAndRotation(place.position() + place.rotation() * Vec3(0, 0, -kBinSetBack),
                                                     place.rotation() * engine::EulerToQuat({0, 180, 0}));
        GameObject& body =
            Figure(world, binObject.transform(), std::make_shared<const engine::Mesh>(MakeStreetBin(kind)));
        body.name = "Body";
        body.isStatic = true;
        body.AddComponent<engine::BoxCollider>(Vec3(0.74f, 1.0f, 0.64f), Vec3(0, 0.5f, 0));
        GameObject& bay = Figure(world, binObject.transform(), std::make_shared<const engine::Mesh>(MakeBinBay(kind)));
        bay.name = "Bay";
        bay.isStatic = true;
        bay.GetComponent<engine::MeshRenderer>()->castShadows = false;
        GameObject& lid = world.CreateObject("Lid", &binObject.transform());
        lid.transform().SetLocalPosition(StreetBinHinge());
        Figure(world, lid.transform(), std::make_shared<const engine::Mesh>(MakeStreetBinLid(kind)));
        GameObject& bag = world.CreateObject("Bag", &binObject.transform());
        bag.transform().SetLocalPosition(kBagFrom);
        Figure(world, bag.transform(), std::make_shared<const engine::Mesh>(MakeRubbishBag(kind)));
        bag.SetActive(false);
        GameObject& bagEnd = world.CreateObject("Bag target", &binObject.transform());
        bagEnd.transform().SetLocalPosition(kBagTo);
        GameObject& picture = world.CreateObject("Picture", &binObject.transform());
        picture.transform().SetLocalPosition(StreetBinPictureAt());
        picture.transform().SetLocalEulerAngles({0, 180, 0});
        auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
        sprite.size = engine::Vec2(kStreetBinPictureSide);
        // The same picture on the lid and the sides, so that a child coming from any side reads the bin's kind.
        const engine::TextureId kindPicture = WastePictureTexture(world, kind);
        const auto another = [&](engine::Transform& on, Vec3 at, Vec3 turn, float side) {
            GameObject& more = world.CreateObject("Picture", &on);
            more.transform().SetLocalPosition(at);
            more.transform().SetLocalEulerAngles(turn);
            auto& s = more.AddComponent<engine::SpriteRenderer>();
            s.texture = kindPicture;
            s.size = engine::Vec2(side);
        };
        another(lid.transform(), {0, 0.064f, -0.36f}, {-90, 0, 0}, kStreetBinPictureSide);
        another(binObject.transform(), {0.352f, 0.55f, 0}, {0, 90, 0}, kStreetBinPictureSide * 0.85f);
        another(binObject.transform(), {-0.352f, 0.55f, 0}, {0, -90, 0}, kStreetBinPictureSide * 0.85f);

        // The part the child's checker finds: in front of the bin, where the child stands.
        binObject.layer = kInteractableLayer;
        auto& reach = binObject.AddComponent<engine::BoxCollider>(Vec3(1.0f, 1.4f, 1.0f), Vec3(0, 0.7f, -0.7f));
        reach.isTrigger = true;
        GateEntryByQuest(binObject, quest);
        auto& bin = binObject.AddComponent<TrashBinInteractable>();
        bin.trashType = type;
        bin.MoveablePart = lid;
        bin.TrashPack = bag;
        bin.TrashPackTarget = bagEnd.transform();
        bin.OpenRotation = engine::EulerToQuat({kStreetBinLidOpen, 0, 0});
        bin.CloseRotation = engine::Quat(1, 0, 0, 0);
        bin.paperIcon = WastePictureTexture(world, WasteKind::Paper);
        bin.metalIcon = WastePictureTexture(world, WasteKind::Metal);
        bin.plasticIcon = WastePictureTexture(world, WasteKind::Plastic);
        bin.glassIcon = WastePictureTexture(world, WasteKind::Glass);
        bin.organicIcon = WastePictureTexture(world, WasteKind::Organic);
        bin.localizedString = engine::LocalizedString(city_texts::kTrashBin);
    }

    // The counter, shown while the quest runs.
    GameObject& counterHolder = world.CreateObject("Litter counter holder", &context.kit.canvas->transform());
    engine::RequireRect(counterHolder).Stretch();
    auto& setter = counterHolder.AddComponent<RecycleUISetter>();
    GameObject& card = BuildCounter(counterHolder, setter, required);
    auto& counter = counterHolder.AddComponent<LitterCounterView>();
    counter.quest = &quest;
    counter.card = card;

    auto& guideKeeper = root.AddComponent<LitterGuide>();
    guideKeeper.quest = &quest;
    guideKeeper.manager = rules;
    MissionTipArrow& arrow = BuildMissionTipArrow(world, city.litter.front()->transform().position(), 0.3f);
    arrow.transform().SetParent(&root.transform());
    arrow.arrow->transform().SetLocalScale(Vec3(0.6f));
    guideKeeper.arrow = arrow;
    engine::Ref<LitterGuide> guideRef = guideKeeper;
    rules.PathClosed.Connect(guideKeeper, [guideRef] {
        if (guideRef) guideRef->AimAtWhatIsLeft();
    });

    entry.questISO = &quest;
    // The first piece's place: it stays when the piece is picked up.
    entry.PathTransform = city.litter.front()->transform();
    AimPathGuideWhenGiven(entry);
    engine::Ref<TrashCollectionManager> rulesRef = rules;
    entry.onQuestGive.Connect(root, [litter, rulesRef] {
        // Every piece not yet picked up lies out again; each aims the guide at itself as it is shown, so the guide
        // is then aimed at the first.
        for (const engine::Ref<GameObject>& piece : litter)
            if (piece && !piece->activeSelf()) piece->SetActive(true);
        if (!rulesRef) return;
        if (TrashInteractable* first = rulesRef->FirstTrashInScene())
            if (PathController* guide = PathController::Instance.Get()) guide->SetNewTarget(&first->transform());
    });
}

}  // namespace filiz
