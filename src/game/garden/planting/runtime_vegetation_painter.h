#pragma once
// The replanting of the burnt ground: the child points at the terrain and clicks to plant a group of trees or a
// patch of grass, chosen with the keys 1 to 4. Every click adds to a count; at the threshold the quest is removed
// and the event raised, and planting stops. Planting edits a run-time copy of the terrain's data, so the asset
// keeps its vegetation and each visit starts afresh. The painter does not look at the quest: the scene enables it
// only while its quest runs. A press on an element of the interface plants nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/scene/component.h"
#include "engine/terrain/terrain_data.h"

namespace engine {
class Camera;
class GameObject;
class Terrain;
}  // namespace engine

namespace filiz {

class QuestISO;

class RuntimeVegetationPainter : public engine::Component {
public:
    enum class PaintMode { None = 0, Tree0 = 1, Tree1 = 2, Grass0 = 3, Grass1 = 4 };

    static constexpr int kSlots = 2;           ///< tree slots and grass slots alike
    static constexpr float kRayLength = 1000;  ///< metres
    static constexpr int kPatchSide = 5;       ///< detail cells per side of a grass click's patch
    static constexpr int kMaxGrassDensity = 64;

    engine::Ref<engine::Camera> playerCamera;  ///< whose pointer ray is used; the main camera when unset
    QuestISO* myQuest = nullptr;               ///< removed when the threshold is reached
    uint32_t placementLayerMask = 0xFFFFFFFFu;
    engine::Ref<engine::Terrain> terrain;                  ///< the terrain on this object, found on waking
    engine::TerrainDataPtr runtimeData;                    ///< the editable copy, made on waking
    engine::Ref<engine::GameObject> TransparetnIndicator;  ///< the brush indicator
    engine::Key keyTreeA = engine::Key::Num1;
    engine::Key keyTreeB = engine::Key::Num2;
    engine::Key keyGrassA = engine::Key::Num3;
    engine::Key keyGrassB = engine::Key::Num4;
    /// The tree kind of each tree slot; a slot without a mesh is empty. Matched to prototypes by mesh.
    std::array<engine::TreePrototype, kSlots> treeTemplatesForKeys{};
    /// The grass picture of each grass slot; 0 is empty. Matched to detail prototypes by texture.
    std::array<engine::TextureId, kSlots> grassTexturesForKeys{};
    int treesPerClick = 5;
    int grassPerClick = 30;
    float placeRadius = 3;  ///< metres: half side of the square a click's trees land in; sizes the indicator
    int triggerThreshold = 200;
    engine::Event<> OnThresholdReached;
    /// Per slot (min, max); a slot without an entry takes the default range.
    std::vector<engine::Vec2> treeScaleRange{{0.8f, 1.4f}, {0.8f, 1.4f}};    ///< 1 = the template's size
    std::vector<engine::Vec2> grassWidthRange{{0.6f, 1.2f}, {0.6f, 1.2f}};   ///< metres
    std::vector<engine::Vec2> grassHeightRange{{0.6f, 1.2f}, {0.6f, 1.2f}};  ///< metres

    PaintMode currentMode = PaintMode::Tree0;
    int placedCount = 0;
    bool triggered = false;
    std::array<int, kSlots> treePrototypeIndices{-1, -1};  ///< into runtimeData's tree prototypes
    std::array<int, kSlots> grassDetailIndices{-1, -1};    ///< into runtimeData's detail layers

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void EnsureTreePrototypes();
    void EnsureGrassPrototypes();
    void PlaceAt(engine::Vec3 p);
    int AddTrees(int prototype, int slot, float u, float w, int n);
    int AddGrass(int layer, int slot, float u, float w, int n);
    void PlaceIndicator(engine::Vec3 point, engine::Vec3 normal, const engine::Camera& camera);
};

}  // namespace filiz
