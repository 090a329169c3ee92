/*
 * Keeps the table that turns an ObjectId into a live object. The Object constructor takes a freed
 * slot or appends one, and the destructor clears the slot, raises its generation and offers it for
 * reuse. Resolve compares generations, so an old id does not find the slot's next object.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Objects live on the main thread only, so the table needs no lock.
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stands for "none"
    std::vector<uint32_t> free;
};

// Built during the first Object constructor, so it outlives objects with static lifetime too.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::string Demangle(const char* name) {
    int status = 0;
    // `__cxa_demangle` returns memory from malloc, hence `std::free` as the deleter.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(name);
}

}  // namespace

Object::Object() {
    Registry& r = TheRegistry();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = this;
    id_ = {index, r.slots[index].generation};
}

Object::~Object() {
    Registry& r = TheRegistry();
    Slot& s = r.slots[id_.index];
    s.object = nullptr;
    // An object with id {3, 1} leaves slot 3 at generation 2, so handles still holding {3, 1}
    // resolve to null.
    ++s.generation;
    r.free.push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
    if (!id) return nullptr;
    const Registry& r = TheRegistry();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::LiveCount() {
    const Registry& r = TheRegistry();
    // Slot 0 is never handed out, so it is taken off: 5 slots with 1 free mean 3 live objects.
    return r.slots.size() - 1 - r.free.size();
}

void ThrowMissingReference(const std::type_info& type) {
    std::string name = Demangle(type.name());
    // Only a leading namespace is cut, to keep the message short.
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    if (name.rfind("filiz::", 0) == 0) name = name.substr(7);
    throw MissingReference("a reference to a " + name + " is empty (not set, or its object was destroyed)");
}

}  // namespace engine
