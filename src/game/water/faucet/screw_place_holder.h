#pragma once
// A hole that one screw may go into. It is taken when a screw starts towards it and never freed, so that two
// screws never head for the same hole.
#include "engine/scene/component.h"

namespace filiz {

class ScrewPlaceHolder : public engine::Component {
public:
    bool isFull = false;  ///< a screw is in it or on its way
};

}  // namespace filiz
