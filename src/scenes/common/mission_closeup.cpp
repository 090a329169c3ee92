/*
 * Switches play from the player's rig to a fixed camera on a mission, and back again. Enter saves
 * the camera's tag and the cursor's state, hides the rig, the touch steering and an open fact
 * card, and Leave undoes this from what was saved. Both do nothing when the close-up is already in
 * the state asked for, so the back button, Escape and the object's own switching on and off can
 * all lead to them. BuildMissionCloseUp puts the camera, the button and the hint together, and
 * leaves them hidden or disabled until Enter.
 */
#include "scenes/common/mission_closeup.h"

#include <string>

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/locale/localization.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/cursor_keeper.h"
#include "game/player/path_controller.h"
#include "game/player/virtual_joystick.h"
#include "game/quests/quest_panels.h"
#include "scenes/common/player_rig.h"
#include "scenes/common/touch_controls.h"
#include "scenes/common/ui_elements.h"

namespace filiz {
namespace {

constexpr const char* kMainTag = "MainCamera";
// The back button: large enough for a finger, at the top in the middle, between the quest card on the left and
// the score and the clock on the right.
constexpr float kBackWidth = 150;
constexpr engine::Vec2 kBackAt{0, -look::kMargin};

// The close-up's own guide goes first, then the level's shared one; null when there is neither,
// which the callers check.
PathController* Guide(const engine::Ref<PathController>& own) {
    if (own) return own.Get();
    const engine::Ref<PathController>& level = PathController::Instance;
    return level ? level.Get() : nullptr;
}

/// A rounded action-coloured button with an arrow and the word "Back" in the selected language.
engine::Button& BackButton(engine::World& world, engine::GameObject& canvas) {
    engine::GameObject& root = world.CreateObject("Back", &canvas.transform());
    engine::RequireRect(root).Place({0.5f, 1}, kBackAt, {kBackWidth, look::kTouchTarget});
    CardImage(root, look::ActionCard(), look::kTouchTarget / 2);
    auto& row = root.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {16, 18, 0, 0};
    row.spacing = 8;
    row.childForceExpandWidth = false;
    row.childAlignment = engine::ChildAlignment::MiddleCenter;
    engine::Text& arrow = Label(root, "Arrow", look::kBodyText, palette::kPaper, true);
    arrow.wrap = false;
    arrow.text = "⬅";
    engine::Text& word = Label(root, "Word", look::kBodyText, palette::kPaper, true);
    word.wrap = false;
    Localize(word, "mission.back");
    auto& button = root.AddComponent<engine::Button>();
    // Hidden until Enter shows it.
    root.SetActive(false);
    return button;
}

/// A quiet card along the bottom with the close-up's controls, in the device's wording.
engine::GameObject& ControlsHint(engine::World& world, engine::GameObject& canvas, const std::string& key) {
    engine::GameObject& root = Element(canvas, "Close-up controls");
    engine::RequireRect(root).Place({0.5f, 0}, {0, look::kMargin}, {760, 52});
    auto& image = CardImage(root, look::OptionCard(), 26);
    // The hint lies over the play area, so it must not catch clicks or touches meant for what is
    // behind it.
    image.raycastTarget = false;
    engine::Text& line = Label(root, "Line", look::kBodyText, palette::kInk);
    engine::RequireRect(line.gameObject()).Stretch();
    line.horizontal = engine::HorizontalAlign::Center;
    std::string wording = key;
    const engine::Localization& texts = engine::Localization::Current();
    // The touch wording is taken only when the device has touch and the selected language has that
    // text: a key "a.b" becomes "a.b.touch", and otherwise stays "a.b". The choice is made once,
    // when the hint is built.
    if (world.input().TouchSupported() && texts.Find(texts.SelectedLocale().code, key + ".touch")) wording += ".touch";
    Localize(line, wording.c_str());
    root.SetActive(false);
    return root;
}

}  // namespace

void MissionCloseUp::Enter() {
    if (in_) return;
    in_ = true;
    if (playerRoot) playerRoot->SetActive(false);
    if (camera) {
        cameraTag_ = camera->gameObject().tag;
        camera->gameObject().tag = kMainTag;
        camera->gameObject().SetActive(true);
        camera->SetEnabled(true);
    }
    engine::Input& input = world().input();
    // Read before the claim below, so that Leave can put back the cursor as it was outside the
    // close-up.
    cursorLock_ = input.CursorLock();
    cursorVisible_ = input.CursorVisible();
    CursorKeeper::Of(world()).Claim(*this);
    if (PathController* guide = Guide(pathGuide)) guide->SetMissionMode(true);
    if (backButton) backButton->gameObject().SetActive(true);
    if (controlsHint) controlsHint->SetActive(true);
    HideSteering(true);
    FoldFactCard(true);
    // Needs in_ to be set already, since the claim is worked out from it; Leave likewise clears
    // in_ before the same call, which then releases the key.
    ClaimEscape();
    onEnter.Raise();
}

void MissionCloseUp::Leave() {
    if (!in_) return;
    in_ = false;
    ClaimEscape();
    if (backButton) backButton->gameObject().SetActive(false);
    if (controlsHint) controlsHint->SetActive(false);
    HideSteering(false);
    FoldFactCard(false);
    if (camera) {
        // The close-up's camera is off and has its old tag back before the rig returns, so the
        // main tag is not left on it.
        camera->SetEnabled(false);
        camera->gameObject().tag = cameraTag_;
    }
    if (playerRoot) playerRoot->SetActive(true);
    // The cursor as it was before, unless a panel opened over the close-up still has it free.
    CursorKeeper::Of(world()).Release(*this);
    if (!CursorKeeper::Of(world()).IsClaimed()) {
        engine::Input& input = world().input();
        input.SetCursorLock(cursorLock_);
        input.SetCursorVisible(cursorVisible_);
    }
    // The way back is the way out of the mission, whoever put the guide in mission mode.
    if (PathController* guide = Guide(pathGuide)) guide->SetMissionMode(false);
    onLeave.Raise();
    // With followsActivity, leaving by the button or Escape also switches the object off. That can
    // bring OnDisable and a second Leave, which ends at once because in_ is already false.
    if (followsActivity && gameObject().activeSelf()) gameObject().SetActive(false);
}

void MissionCloseUp::Update() {
    // Worked out anew on each update, so that a change of escapeLeaves during the close-up takes
    // effect.
    ClaimEscape();
    if (in_ && escapeLeaves && world().input().ClaimedKeyDown(engine::Key::Escape, this)) Leave();
}

void MissionCloseUp::OnEnable() {
    if (followsActivity) Enter();
}

void MissionCloseUp::OnDisable() {
    world().input().ReleaseKey(engine::Key::Escape, this);
    // Cleared along with the release, so that Leave does not release the key twice, and a close-up
    // that is enabled again while still in claims it afresh.
    claimed_ = false;
    if (followsActivity) Leave();
}

// Only controls that were found and switched off here are remembered, and only those come back.
// The references are checked on the way back, as a control may have been destroyed meanwhile.
void MissionCloseUp::HideSteering(bool hide) {
    if (!hide) {
        for (engine::Ref<engine::GameObject>& o : hiddenSteering_)
            if (o) o->SetActive(true);
        hiddenSteering_.clear();
        return;
    }
    if (!world().input().TouchSupported()) return;
    const char* names[] = {VirtualJoystick::kMovementName, VirtualJoystick::kCameraName, kSprintButtonName};
    for (const char* name : names) {
        // The movement stick stays for a mission that is steered with it; the camera stick and the
        // sprint button still go.
        if (keepsMoveStick && std::string_view(name) == VirtualJoystick::kMovementName) continue;
        engine::GameObject* o = world().Find(name);
        if (!o) continue;
        o->SetActive(false);
        hiddenSteering_.emplace_back(*o);
    }
}

// The same call on the panel both folds and opens it, so IsOpen is checked before each use.
// foldedFact_ records that the close-up did the folding; a panel the player had already folded
// stays folded.
void MissionCloseUp::FoldFactCard(bool fold) {
    InfoCanvasController* info = world().FindObjectOfType<InfoCanvasController>();
    if (fold) {
        foldedFact_ = info && info->IsOpen();
        if (foldedFact_) info->UpdateAnimatorMobile();
        return;
    }
    // A card that came meanwhile has opened the panel itself; the old one comes back only to a folded panel.
    if (foldedFact_ && info && !info->IsOpen() && !info->Quests.empty()) info->UpdateAnimatorMobile();
    foldedFact_ = false;
}

void MissionCloseUp::ClaimEscape() {
    engine::Input& input = world().input();
    const bool wanted = in_ && escapeLeaves && isActiveAndEnabled();
    // Acts only on a change, so that repeated calls from Update neither claim nor release the key
    // again.
    if (wanted == claimed_) return;
    claimed_ = wanted;
    if (wanted) {
        input.ClaimKey(engine::Key::Escape, this);
    } else {
        input.ReleaseKey(engine::Key::Escape, this);
    }
}

MissionCloseUp& BuildMissionCloseUp(engine::World& world, const PlayerRig& rig, PathController* guide,
                                    engine::GameObject& canvas, const MissionCloseUpSettings& settings) {
    engine::GameObject& root = world.CreateObject(settings.name);
    auto& closeUp = root.AddComponent<MissionCloseUp>();
    if (rig.root) closeUp.playerRoot = *rig.root;
    if (guide) closeUp.pathGuide = *guide;

    engine::GameObject& eye = world.CreateObject("Close-up camera", &root.transform());
    eye.transform().SetPosition(settings.position);
    eye.transform().LookAt(settings.lookAt);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = settings.fieldOfView;
    // Off until Enter, so that building a close-up does not change the view.
    camera.SetEnabled(false);
    closeUp.camera = camera;

    engine::Button& back = BackButton(world, canvas);
    closeUp.backButton = back;
    // The button hangs under the canvas, not under the close-up, so its handler holds a checked
    // reference in place of a bare pointer.
    engine::Ref<MissionCloseUp> self = closeUp;
    back.onClick.Connect(closeUp, [self] {
        if (self) self->Leave();
    });
    if (!settings.controlsKey.empty()) closeUp.controlsHint = ControlsHint(world, canvas, settings.controlsKey);
    closeUp.keepsMoveStick = settings.keepsMoveStick;
    if (settings.playArea) {
        // Switched off before followsActivity is set, so that building does not enter the
        // close-up. From then on, activating the object enters it and deactivating it leaves.
        root.SetActive(false);
        closeUp.followsActivity = true;
    }
    return closeUp;
}

}  // namespace filiz
