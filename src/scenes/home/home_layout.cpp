#include "scenes/home/home_layout.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

const HomeRoomArea& HomePlan::Room(HomeRoom room) const {
    for (const HomeRoomArea& r : rooms)
        if (r.room == room) return r;
    return rooms.front();
}

size_t HomePlan::TriangleCount() const {
    size_t n = 0;
    for (const HomePiece& p : pieces) n += p.mesh->TriangleCount();
    for (const HomeMovingPart& p : movingParts) n += p.mesh->TriangleCount();
    return n;
}

std::shared_ptr<HomePlan> PlanHome(uint64_t) {
    return std::make_shared<HomePlan>();
}

engine::GameObject* HomeObjects::Openable(const HomePlan& plan, HomeOpenableKind kind) const {
    for (size_t i = 0; i < plan.movingParts.size() && i < openables.size(); ++i)
        if (plan.movingParts[i].kind == kind) return openables[i];
    return nullptr;
}

HomeObjects BuildHome(engine::World& world, const HomePlan&, const HomeBuildOptions&) {
    HomeObjects objects;
    objects.root = &world.CreateObject("Home");
    return objects;
}

std::pair<const char*, const char*> OpenCloseStates(HomeOpenableKind kind) {
    switch (kind) {
        case HomeOpenableKind::Door:
            return {"Opening", "Closing"};
        case HomeOpenableKind::SideDoor:
            return {"Opening 1", "Closing 1"};
        case HomeOpenableKind::Closet:
            return {"ClosetOpening", "ClosetClosing"};
        case HomeOpenableKind::GlassDoor:
            return {"BRGlassDoorOpen", "BRGlassDoorClose"};
        case HomeOpenableKind::OvenDoor:
            return {"OpenOven", "ClosingOven"};
    }
    return {"", ""};
}

}  // namespace filiz
