#pragma once
// What the fruit wash shows between its rules. The stage keeps the bowl's water out of sight until there is some,
// stands the arrow over the tap while the tap is the next thing to use, and lets the bowl say when it is full. Each
// fruit rests where a fruit would: on the worktop, or afloat in the bowl, and while it is carried it keeps out of
// the worktop and stays inside the bowl until it is lifted over the rim. Its arrow follows it.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "game/quests/tip_giver.h"

namespace filiz {

class Bowl;
class Flexible2DAxisDrag;
class FruitInteractable;
class MissionTipArrow;
class QuestISO;
class RotatorTab;
class WashFruitBase;
class WaterLeak;

/// Heights and reaches of the sink that the fruits keep to, in world metres; a fruit's origin is its bottom.
struct FruitWashSink {
    engine::Vec3 bowlCentre{0};  ///< the bowl's inside floor, in its middle
    float worktop = 0.9f;        ///< where a fruit lies beside the sink
    float emptySurface = 0.7f;   ///< the water's surface in a bowl that has only just begun to fill
    float fullSurface = 0.85f;   ///< and in a full one
    float bowlReach = 0.12f;     ///< how far from the middle a fruit in the bowl may go, along x
    float basinReach = 0.3f;     ///< nearer the middle than this, a fruit let go rolls into the bowl
};

/// One fruit of the wash as a thing on the worktop.
class WashFruitRest : public engine::Component, public IFlagMethods {
public:
    float settleSpeed = 0.5f;      ///< metres per second that a fruit let go sinks or rolls to its rest
    float floatDepth = 0.035f;     ///< metres of a floating fruit below the surface
    float arrowClearance = 0.12f;  ///< metres from the fruit's bottom to its arrow's tip
    FruitWashSink sink;
    engine::Ref<Flexible2DAxisDrag> hand;
    engine::Ref<Bowl> bowl;
    engine::Ref<FruitInteractable> fruit;
    engine::Ref<WashFruitBase> tip;
    /// The arrow shown while the fruit lies waiting; it stands over the fruit wherever it is.
    engine::Ref<MissionTipArrow> arrow;
    /// Where the fruit lies when the wash is set up.
    engine::Vec3 home{0};

    /// The bowl has scored and this fruit is still to be dipped: its tip may be given.
    [[nodiscard]] bool WaitsForWash() const;
    [[nodiscard]] bool IsCarried() const;
    /// Puts the fruit back where it lies at the start, unwashed and with no tip.
    void Reset();

    void ListFlagMethods(FlagMethodList& methods) override;
    void LateUpdate() override;

private:
    [[nodiscard]] float Surface() const;
    bool wasInBowl_ = false;
};

/// The bowl, the tap and the stream of the fruit wash, seen together.
class FruitWashStage : public engine::Component {
public:
    engine::Ref<Bowl> bowl;
    engine::Ref<RotatorTab> tap;
    engine::Ref<WaterLeak> stream;
    /// The visible water's mesh, shown once the bowl holds any.
    engine::Ref<engine::GameObject> water;
    engine::Ref<MissionTipArrow> tapArrow;
    std::vector<engine::Ref<WashFruitRest>> fruits;
    /// Switched off to leave the close-up once the wash is done.
    engine::Ref<engine::GameObject> playArea;
    float leaveDelay = 1.2f;  ///< seconds between the last fruit and leaving, so that its points can be seen
    /// The quest; a home built with it done shows the finished wash.
    QuestISO* quest = nullptr;
    /// The bowl's prompt while it fills and once it is full.
    engine::LocalizedString fillingPrompt;
    engine::LocalizedString fullPrompt;
    /// The tap's closed rotation, as built.
    engine::Quat tapClosed{1, 0, 0, 0};

    /// The tap is what to use now: shut with the bowl not yet full, or open with it full; never once it is locked.
    [[nodiscard]] bool TapIsNext() const;
    /// Empties the bowl, shuts and frees the tap, lets the stream feed, and puts the fruits back unwashed.
    void Reset();
    /// How a finished wash looks: the bowl full, the tap shut and locked, every fruit washed.
    void ShowFinished();
    /// Leaves the close-up after `leaveDelay`.
    void LeaveSoon();
    /// Says at once what to do first, in place of whatever the room's last prompt was: the tap or the fruits.
    void Greet();
    /// The fruits' prompt, for the greeting once the tap is done with.
    engine::LocalizedString fruitPrompt;

    void Start() override;
    void Update() override;

private:
    engine::Routine Leave();
    void SetWaterLevel(float level);
    bool full_ = false;
    bool scored_ = false;
    std::string fillingText_;
    std::string fullText_;
    std::string fruitText_;
};

}  // namespace filiz
