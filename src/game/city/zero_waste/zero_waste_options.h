#pragma once
// One option button of the house's quiz: a text and a picture. A wrong choice counts against the player and
// shows why it is wrong; the right one moves the quiz on.
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace filiz {

class QuestISO;
struct ZeroWasteQuestionData;

class ZeroWasteOptions : public engine::Component {
public:
    engine::Ref<engine::Button> myButton;  ///< the button on this object, taken at start
    engine::Ref<engine::Text> myQuestionText;
    engine::Ref<engine::UiImage> myImage;
    QuestISO* WrongAnswer = nullptr;  ///< the card of the option shown now

    [[nodiscard]] bool isTrue() const { return isTrue_; }

    /// Shows `data`: its text in the current language, its picture, its card.
    void Initialize(const ZeroWasteQuestionData& data);
    /// The button's click.
    void AmITrue();

    void Start() override;

private:
    bool isTrue_ = false;
    engine::Connection click_;
};

}  // namespace filiz
