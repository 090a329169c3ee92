#pragma once
// A lavender built on a plot: it asks the garden for a bee at its own interval, drawn each time it is enabled.
#include "engine/scene/component.h"

namespace filiz {

class Lavander : public engine::Component {
public:
    static constexpr float kMinRequestTime = 15;  ///< seconds
    static constexpr float kMaxRequestTime = 20;  ///< seconds

    float RequestTime = 5;  ///< seconds between requests; drawn from [15, 20] on enable

    void OnEnable() override;

private:
    engine::Routine RequestCorutine();
    void Request();
};

}  // namespace filiz
