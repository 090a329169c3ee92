/*
 * Counts frame time in a routine and queues this plant's transform with the garden whenever the
 * drawn interval has passed.
 */
#include "game/garden/bees/lavander.h"

#include "engine/scene/world.h"
#include "game/garden/bees/bee_hive_controller.h"

namespace filiz {

void Lavander::OnEnable() {
    RequestTime = world().random().Range(kMinRequestTime, kMaxRequestTime);
    StartRoutine(RequestCorutine());
}

engine::Routine Lavander::RequestCorutine() {
    float t = 0;
    while (true) {
        t += world().time().deltaTime;
        if (t >= RequestTime) {
            Request();
            // Starts again from zero, so the time by which a frame overshot the interval is not
            // carried over.
            t = 0;
        }
        co_await engine::NextFrame();
    }
}

void Lavander::Request() {
    if (BeeHiveController* garden = BeeHiveController::Instance.Get()) garden->RequestFlower(transform());
}

}  // namespace filiz
