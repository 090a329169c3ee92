#pragma once
// A bin on the cork board. Its object's child 0 is the waypoint a matched object glides through, child 1 the
// place where it rests.
#include "engine/scene/component.h"
#include "game/city/board/recycleable_type.h"

namespace filiz {

class RecycableBin : public engine::Component {
public:
    RecycleableType Type = RecycleableType::Paper;
};

/// A marker some bin objects carry; nothing reads it.
class RecycleAbleBin : public engine::Component {};

}  // namespace filiz
