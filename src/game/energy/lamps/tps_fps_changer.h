#pragma once
// The glasses: N (or a touch button) switches between the third-person view and a first-person one, in which
// the overlay shows, the character's model hides, the camera sits in the head and the ambient light changes.
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class vThirdPersonCamera;

class TPS_FPS_Changer : public engine::Component {
public:
    engine::Ref<engine::GameObject> GlassEffect;  ///< the overlay, shown in first person only
    engine::Ref<engine::GameObject> BoyPlayerModel;
    std::vector<engine::Ref<engine::GameObject>> GirlPlayerModel;
    engine::Ref<vThirdPersonCamera> CameraController;
    float Tps_BaseDistance = 0;  ///< metres; the camera's own distance, taken at start
    float Fps_BaseDistance = 0;  ///< metres
    engine::Color FPS_AmbiantColor{0.35f, 0.75f, 0.55f, 1};
    engine::Color TPS_AmbiantColor{1, 1, 1, 1};  ///< taken at start
    bool isInTpsMode = true;                     ///< which view N last chose
    /// Raised with true on a switch to third person, false on one to first person.
    engine::Event<bool> OnCheckboxClicked;

    /// What N does: the other view.
    void ChangeAngle();
    void ChangeToFps();
    void ChangeToTPS();
    void SetModel(bool isactive);
    /// Back to the third-person look, silently: no event, and `isInTpsMode` is kept.
    void ResetSettings();
    /// The glasses off for good: the third-person view, the finder told, N's memory back to third person, and
    /// N no longer heard until the changer is enabled again.
    void LeaveGlasses();

    void Start() override;
    void Update() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    /// Takes the third-person distance and ambient colour, once: at start, or at the first switch if that comes
    /// earlier, so that a view set before the start still returns to the camera's own distance.
    void RecordThirdPersonView();
    void SetAmbient(engine::Color color);

    bool recorded_ = false;
};

}  // namespace filiz
