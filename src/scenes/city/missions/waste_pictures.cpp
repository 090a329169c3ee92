#include "scenes/city/missions/waste_pictures.h"

#include <map>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/scene/world_system.h"

namespace filiz {
namespace {

/// The pictures a world has made, kept for the run: the city is built again on every visit, the pictures are not.
class WastePictures : public engine::WorldSystem {
public:
    explicit WastePictures(engine::World& world) : engine::WorldSystem(world) {}

    engine::TextureId Of(WasteKind kind) {
        auto it = made_.find(kind);
        if (it != made_.end()) return it->second;
        const engine::Image picture = MakeWastePicture(kind);
        const engine::TextureId id = world().System<engine::RenderSystem>().CreateTexture(picture);
        made_.emplace(kind, id);
        return id;
    }

private:
    std::map<WasteKind, engine::TextureId> made_;
};

}  // namespace

engine::TextureId WastePictureTexture(engine::World& world, WasteKind kind) {
    return world.System<WastePictures>().Of(kind);
}

}  // namespace filiz
