/*
 * Sorts an object's components by interface role and caches the result per object, so the dynamic
 * casts run again only when the component set changes. The returned reference points into that
 * cache, and a later call may refill or drop the entry.
 */
#include "engine/ui/ui_parts.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

struct Entry {
    ObjectId object;
    uint64_t signature = 0;
    UiParts parts;
};

/// Tells one set of components from another: ids carry a generation, so a reused address does not fool it.
uint64_t Signature(const GameObject& o) {
    // Order, identity and enabled state all feed the hash, so adding, swapping or toggling a
    // component causes a fresh lookup.
    uint64_t h = o.components().size();
    for (const auto& c : o.components()) {
        const ObjectId id = c->Id();
        h = h * 1099511628211ull ^ (uint64_t(id.index) << 32 | id.generation);
        h = h * 31 + (c->enabled() ? 1 : 2);
    }
    return h;
}

template <class T>
void Take(Component* c, T*& slot) {
    // The first component of a type wins; later ones are ignored.
    if (!slot) slot = dynamic_cast<T*>(c);
}

}  // namespace

const UiParts& UiPartsOf(const GameObject& object) {
    static std::unordered_map<const GameObject*, Entry> cache;
    static size_t pruneAt = 1024;
    const uint64_t signature = Signature(object);
    Entry& e = cache[&object];
    // The id is compared too, since a new object can occupy an old one's address.
    if (e.object == object.Id() && e.signature == signature) return e.parts;
    e.object = object.Id();
    e.signature = signature;
    e.parts = UiParts{};
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            e.parts.graphics.push_back(g);
            continue;
        }
        Take(c, e.parts.rect);
        Take(c, e.parts.group);
        Take(c, e.parts.fitter);
        Take(c, e.parts.element);
        Take(c, e.parts.mask);
        Take(c, e.parts.scroll);
        Take(c, e.parts.canvasGroup);
        Take(c, e.parts.field);
        Take(c, e.parts.canvas);
    }
    if (cache.size() > pruneAt) {
        // Drops entries whose object no longer resolves to the address used as key.
        std::erase_if(cache, [](const auto& kv) {
            return Object::Resolve(kv.second.object) != static_cast<const Object*>(kv.first);
        });
        // Doubling the threshold keeps these full sweeps rare: 3000 survivors put the next one
        // above 6000 entries.
        pruneAt = std::max<size_t>(1024, cache.size() * 2);
    }
    return cache[&object].parts;
}

}  // namespace engine
