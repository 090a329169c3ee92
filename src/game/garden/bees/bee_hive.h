#pragma once
// A hive built on a plot: it owns one bee among its children and offers it to the garden whenever it is free.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace filiz {

class BeeBehavior;

class BeeHive : public engine::Component {
public:
    engine::Ref<BeeBehavior> myBee;  ///< bound on enable

    [[nodiscard]] bool myBeeIsFree() const { return myBeeIsFree_; }
    /// Sends the bee to `target`; the hive is busy afterwards whether the bee took it or not.
    void SendBeeTo(engine::Ref<engine::Transform> target);

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBeeIdle();

    bool myBeeIsFree_ = true;
    engine::Connection idleConnection_;
};

}  // namespace filiz
