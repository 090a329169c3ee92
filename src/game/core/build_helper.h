#pragma once
// The record of the product's editions: for each, the settings for building it. The game itself never reads it.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class GridLayoutGroup;
}

namespace filiz {

/// The editions of the product.
enum class AppType { Filiz = 0, School = 1, Exhibition = 2 };
enum class BuildPlatform { WebGL = 0, Android = 1, Windows = 2 };

struct BuildChangeData {
    AppType appType = AppType::Filiz;
    std::string ProductName;
    std::vector<engine::Ref<engine::GameObject>> OpenAbleObjects;
    std::vector<engine::Ref<engine::GameObject>> CloseAbleObjects;
    engine::Vec2 Login_Partners_CellSize{0};
    engine::Vec2 Login_Partners_Spacing{0};
    engine::Vec2 Menu_Partners_CellSize{0};
    engine::Vec2 Menu_Partners_Spacing{0};
};

class BuildHelper : public engine::Component {
public:
    engine::Ref<engine::GridLayoutGroup> Login_Partners;
    engine::Ref<engine::GridLayoutGroup> Menu_Partners;
    engine::Ref<engine::Component> openSelection;  ///< the start screen's panel selector
    std::vector<engine::Ref<engine::GameObject>> OpenableAreas;
    std::vector<BuildChangeData> Datas;
    AppType TargetType = AppType::Filiz;
    BuildPlatform TargetPlatform = BuildPlatform::Windows;
};

}  // namespace filiz
