#pragma once
// Shows its animal's card: the newest card on the information panel gives way to it and the animal screen slides
// open. The panel and the screen are the mission controller's, fetched a moment after the animal appears.
#include "engine/scene/component.h"

namespace filiz {

class AnimalInfoISO;
class InfoCanvasController;
class ScreenAnimation;

class AnimalInfoSender : public engine::Component {
public:
    static constexpr float kFetchDelay = 0.1f;  ///< seconds of game time after enabling

    /// The card's data; the scene owns it.
    AnimalInfoISO* animalInfoISO = nullptr;
    engine::Ref<InfoCanvasController> AnimalInfoCanvasController;
    engine::Ref<filiz::ScreenAnimation> ScreenAnimation;

    /// Replaces the newest card with this animal's and opens the screen.
    void SendInfo();

    void OnEnable() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void GetRef();
};

}  // namespace filiz
