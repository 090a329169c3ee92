#pragma once
// The interface components an object carries, found once and kept until its components change, since layout and
// drawing ask for them on every object in every frame.
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class InputField;
class LayoutElement;
class LayoutGroup;
class RectMask;
class RectTransform;
class ScrollRect;

struct UiParts {
    RectTransform* rect = nullptr;
    std::vector<Graphic*> graphics;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* element = nullptr;
    RectMask* mask = nullptr;
    ScrollRect* scroll = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    InputField* field = nullptr;
    Canvas* canvas = nullptr;
};

/// Valid until the object's components next change; components that are being destroyed are left out.
[[nodiscard]] const UiParts& UiPartsOf(const GameObject& object);

}  // namespace engine
