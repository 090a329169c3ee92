#include "game/energy/lamps/tps_fps_changer.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "game/player/v_third_person_camera.h"

namespace filiz {

void TPS_FPS_Changer::ExposeMethods(engine::MethodList& methods) {
    methods.Add("ChangeAngle", [this] { ChangeAngle(); });
    methods.Add("ChangeToTPS", [this] { ChangeToTPS(); });
    methods.Add("ChangeToFps", [this] { ChangeToFps(); });
    methods.Add("ResetSettings", [this] { ResetSettings(); });
}

void TPS_FPS_Changer::Start() {
    RecordThirdPersonView();
}

void TPS_FPS_Changer::Update() {
    if (world().input().GetKeyDown(engine::Key::N)) ChangeAngle();
}

void TPS_FPS_Changer::ChangeAngle() {
    const bool wasThirdPerson = isInTpsMode;
    isInTpsMode = !isInTpsMode;
    if (wasThirdPerson) {
        ChangeToFps();
    } else {
        ChangeToTPS();
    }
}

void TPS_FPS_Changer::ChangeToFps() {
    RecordThirdPersonView();
    GlassEffect->SetActive(true);
    SetModel(false);
    CameraController->defaultDistance = Fps_BaseDistance;
    OnCheckboxClicked.Raise(false);
    SetAmbient(FPS_AmbiantColor);
}

void TPS_FPS_Changer::ChangeToTPS() {
    RecordThirdPersonView();
    GlassEffect->SetActive(false);
    SetModel(true);
    CameraController->defaultDistance = Tps_BaseDistance;
    OnCheckboxClicked.Raise(true);
    SetAmbient(TPS_AmbiantColor);
}

void TPS_FPS_Changer::SetModel(bool isactive) {
    BoyPlayerModel->SetActive(isactive);
    for (const engine::Ref<engine::GameObject>& part : GirlPlayerModel) part->SetActive(isactive);
}

void TPS_FPS_Changer::ResetSettings() {
    RecordThirdPersonView();
    GlassEffect->SetActive(false);
    SetModel(true);
    SetAmbient(TPS_AmbiantColor);
    CameraController->defaultDistance = Tps_BaseDistance;
}

void TPS_FPS_Changer::LeaveGlasses() {
    ChangeToTPS();
    isInTpsMode = true;
    SetEnabled(false);
}

// Before the first switch the camera still stands at its third-person distance, so taking it then is the same
// as taking it at start. Taken later (a view reset on a resumed visit, before the changer ever ran) it would be
// a distance of 0 and the camera would stay in the head.
void TPS_FPS_Changer::RecordThirdPersonView() {
    if (recorded_) return;
    recorded_ = true;
    Tps_BaseDistance = CameraController->defaultDistance;
    Fps_BaseDistance = 0;
    TPS_AmbiantColor = world().System<engine::RenderSystem>().environment().ambientSky;
}

void TPS_FPS_Changer::SetAmbient(engine::Color color) {
    world().System<engine::RenderSystem>().environment().ambientSky = color;
}

}  // namespace filiz
