#include "game/menus/hover_menu_controller.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/menus/hover_handler.h"

namespace filiz {

void HoverMenuController::Start() {
    hoverHandlers.clear();
    for (HoverHandler* h : gameObject().GetComponentsInChildren<HoverHandler>()) hoverHandlers.emplace_back(h);
}

void HoverMenuController::OnDisable() {
    for (const engine::Ref<HoverHandler>& h : hoverHandlers)
        if (HoverHandler* handler = h.Get()) {
            // One button without its animator must not keep the others from their idle state.
            world().Guarded(*handler, "ResetToBase", [handler] { handler->ResetToBase(); });
        }
    engine::LogInfo("[HoverMenuController] Menü devre dışı bırakıldı, tüm hover animasyonları sıfırlandı.");
}

}  // namespace filiz
