/*
 * Swaps the school between inside and outside by switching four object lists on or off, two each
 * way. The scene reaches both methods by name, and SchoolTriggerController calls them directly.
 */
#include "game/energy/school/school_enter_exit.h"

#include "engine/core/log.h"

namespace filiz {

namespace {

// An empty entry is reported and passed over: a school swapped by halves would show both sides at once.
void SetAllActive(const SchoolEnterExit& school, const std::vector<engine::Ref<engine::GameObject>>& objects,
                  bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object)
            object->SetActive(active);
        else
            engine::LogError("{}: an entry of its object lists is empty.", school.DebugName());
    }
}

}  // namespace

// The lists are applied in turn, so an object that stands in two of them keeps the state set by
// the later call. SchoolExit has to mirror each line here, or a list would stay as it was after
// leaving.
void SchoolEnterExit::SchoolEnter() {
    SetAllActive(*this, SchoolInside, true);
    SetAllActive(*this, SchoolOutside, false);
    SetAllActive(*this, SchoolEnterObjects, false);
    SetAllActive(*this, SchoolExitObjects, true);
}

void SchoolEnterExit::SchoolExit() {
    SetAllActive(*this, SchoolInside, false);
    SetAllActive(*this, SchoolOutside, true);
    SetAllActive(*this, SchoolEnterObjects, true);
    SetAllActive(*this, SchoolExitObjects, false);
}

void SchoolEnterExit::ExposeMethods(engine::MethodList& methods) {
    methods.Add("SchoolEnter", [this] { SchoolEnter(); });
    methods.Add("SchoolExit", [this] { SchoolExit(); });
}

}  // namespace filiz
