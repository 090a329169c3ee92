/*
 * Implements the menu's small components, each working on its own object. The camera drift, the
 * focus and the picture crop are worked out anew every frame, while the greeting and the language
 * buttons change only on being enabled or on a change of language. References are tested before
 * use, so a target that is gone is skipped.
 */
#include "scenes/menu/menu_widgets.h"

#include <cmath>

#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "game/accounts/nick_name_holder.h"

namespace filiz {

void MenuCameraDrift::Update() {
    // Not wrapped at the end of a loop: the factors 0.5 and 0.7 below are not whole, so a restart
    // at zero would make the camera jump.
    const float t = static_cast<float>(world().time().time) * 2 * engine::kPi / period;
    // A figure of eight: across once and up and down twice per loop, in and out slower still.
    const engine::Vec3 offset(sway.x * std::sin(t), sway.y * std::sin(2 * t), sway.z * std::sin(0.5f * t + 1));
    const engine::Vec3 look = lookAt + engine::Vec3(lookSway * std::sin(0.7f * t + 2), 0, 0);
    transform().SetPosition(centre + offset);
    // Aims from the new position, so it has to follow SetPosition.
    transform().LookAt(look);
}

void FocusWhenShown::Update() {
    engine::InputField* f = field.Get();
    if (!f) return;
    const bool visible = world().System<engine::UiSystem>().ReachablePoint(f->gameObject()).has_value();
    // Acts only on the change from hidden to reachable, so a player who leaves the field is not
    // pulled back into it.
    if (visible && !shown_ && !f->isFocused()) f->ActivateInputField();
    shown_ = visible;
}

void ShowAlongside::Show(bool on) {
    for (const engine::Ref<engine::GameObject>& o : objects)
        if (engine::GameObject* object = o.Get()) object->SetActive(on);
}

void GreetByName::Bind(engine::Text& label, std::string key, std::string nameless, std::string prefix) {
    label.rich = false;
    label_ = label;
    key_ = std::move(key);
    nameless_ = std::move(nameless);
    prefix_ = std::move(prefix);
    // The component was enabled before it had a label, and that first OnEnable returned early;
    // this call makes up for it.
    OnEnable();
}

void GreetByName::OnEnable() {
    if (!label_) return;
    const NickNameHolder* holder = NickNameHolder::Instance.Get();
    const std::string name = holder ? holder->NickName : std::string();
    text_ = engine::LocalizedString(name.empty() ? nameless_ : key_);
    if (!name.empty()) text_.SetArgument("name", name);
    engine::Ref<engine::Text> target = label_;
    text_.Subscribe(*this, [target, prefix = prefix_](const std::string& text) {
        if (target) target->text = prefix + text;
    });
}

void CoverImage::LateUpdate() {
    engine::UiImage* picture = image.Get();
    if (!picture) return;
    const engine::Rect r = engine::RequireRect(gameObject()).rect();
    if (r.width <= 0 || r.height <= 0) return;
    // A 4:3 window with a picture of 2.67 gives 0.5, so the middle half is shown, from 0.25 to
    // 0.75.
    const float shown = (r.width / r.height) / pictureAspect;  // the share of the picture's width that fits
    if (shown < 1) {
        picture->uvMin = {0.5f - shown / 2, 0};
        picture->uvMax = {0.5f + shown / 2, 1};
    } else {
        // Wider than the picture: keep its bottom, where the hills are, and cut the sky.
        picture->uvMin = {0, 1 - 1 / shown};
        picture->uvMax = {1, 1};
    }
}

void LanguageButtonLook::Start() {
    engine::Ref<LanguageButtonLook> self = *this;
    engine::Localization::Current().selectedLocaleChanged.Connect(*this, [self](const engine::Locale&) {
        if (self) self->Refresh();
    });
    // The signal reports only later changes, so the first look is painted here.
    Refresh();
}

void LanguageButtonLook::Refresh() {
    const bool chosen = engine::Localization::Current().SelectedLocale().code == code;
    if (engine::UiImage* c = card.Get()) c->card.fill = chosen ? chosenFill : otherFill;
    if (engine::Text* t = label.Get()) t->color = chosen ? chosenText : otherText;
}

}  // namespace filiz
