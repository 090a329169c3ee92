#pragma once
// Relays the events of the water animations: the drop to a scene-bound event, the tap's opening and closing to the
// interface sound player. The animation clips call its methods by name.
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace filiz {

class WaterDropAnimationEvent : public engine::Component {
public:
    engine::Event<> OnWaterDrop;
    engine::AudioClipPtr OpenClib;
    engine::AudioClipPtr CloseClib;

    void TriggerWaterDrop();
    void PlayOpenSound();
    void CloseOpenSound();

protected:
    void ExposeMethods(engine::MethodList& methods) override;
};

}  // namespace filiz
