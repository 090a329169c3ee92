#include "art/markers.h"

#include "art/kit/assembly.h"
#include "art/kit/shapes.h"
#include "art/palette.h"

#include <utility>

namespace filiz {
namespace {

// The head is wide and short so that it reads as a point from far off; the shaft is half its width.
constexpr float kHeadHeight = 0.28f;
constexpr float kHeadRadius = 0.2f;
constexpr float kShaftRadius = 0.085f;
constexpr float kRimDepth = 0.045f;
constexpr int kSegments = 20;

}  // namespace

engine::Mesh MakeTipArrow() {
    const engine::Mesh head = kit::Lathe({{0, 0},
                                          {kHeadRadius * 0.55f, kHeadHeight * 0.5f},
                                          {kHeadRadius, kHeadHeight},
                                          {kHeadRadius * 0.92f, kHeadHeight + 0.02f},
                                          {0, kHeadHeight + 0.02f}},
                                         kSegments, palette::kSun);
    // A coral rim round the head's wide edge keeps the arrow apart from sunny walls and floors.
    const engine::Mesh rim =
        kit::Lathe({{kHeadRadius + 0.012f, 0}, {kHeadRadius + 0.012f, kRimDepth}}, kSegments, palette::kCoral);
    const engine::Mesh shaft = kit::Lathe({{kShaftRadius, 0},
                                           {kShaftRadius, kTipArrowHeight - kHeadHeight - 0.04f},
                                           {kShaftRadius * 0.6f, kTipArrowHeight - kHeadHeight},
                                           {0, kTipArrowHeight - kHeadHeight}},
                                          kSegments, palette::kSun);
    kit::Assembly arrow;
    arrow.Add(head).Add(rim, {0, kHeadHeight - kRimDepth * 0.6f, 0}).Add(shaft, {0, kHeadHeight, 0});
    // It floats, so no floor darkens its tip.
    return std::move(arrow).Finish("Tip arrow", {.floorReach = 0});
}

}  // namespace filiz
