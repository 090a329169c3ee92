#pragma once
// Marks a quiz answer button as right or wrong. The button's click hands this marker to the quiz's handler,
// which reads `isTrue`.
#include "engine/scene/component.h"

namespace filiz {

class IsAnswerTrue : public engine::Component {
public:
    bool isTrue = false;  ///< the right answer
};

}  // namespace filiz
