#pragma once
// The animal screen of the garden's first mission: a card that slides in from the left with the animal just met,
// its name and a true fact about it, and how many animals have been found. It has its own information panel, apart
// from the level's, and closes by its cross or by Escape; while it is open on a desktop the cursor is free, so
// that the cross can be clicked.
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace filiz {

class AnimalMissionController;
class ScreenAnimation;

class AnimalScreenKeeper : public engine::Component {
public:
    engine::Ref<filiz::ScreenAnimation> screen;
    engine::Ref<AnimalMissionController> mission;
    /// "Animals found: {count} of {total}", filled in while the screen is open.
    engine::Ref<engine::Text> count;
    engine::LocalizedString countText{"mission.animals.found"};
    int total = 5;

    void Update() override;
    void OnDisable() override;

private:
    void Hold(bool open);

    bool held_ = false;
};

}  // namespace filiz
