#include "scenes/common/outdoor_light.h"

#include "art/palette.h"

namespace filiz {

using engine::Mix;
namespace pal = palette;

engine::Environment DayLight() {
    engine::Environment e;
    // From the front left of a street seen along +z, so that shadows fall to the side where the eye finds them.
    e.sunDirection = engine::SunDirection(45, 235);
    e.sunColor = Mix(pal::kWallLight, pal::kSun, 0.2f);
    e.sunIntensity = 1.25f;
    e.ambientSky = Mix(pal::kDaySkyTop, pal::kDaySkyHorizon, 0.45f);
    e.ambientEquator = Mix(pal::kDaySkyHorizon, pal::kStone, 0.4f);
    e.ambientGround = Mix(pal::kWood, pal::kLeaf, 0.35f);
    // Less sky than sun, so that shadows read; they stay tinted by the sky, never black.
    e.ambientIntensity = 0.5f;
    e.shadowStrength = 0.9f;
    e.skyTop = pal::kDaySkyTop;
    e.skyHorizon = pal::kDaySkyHorizon;
    e.stars = 0;
    e.fogColor = pal::kDaySkyHorizon;
    e.fogStart = 45;
    e.fogEnd = 175;
    return e;
}

engine::Environment NightLight() {
    engine::Environment e;
    e.sunDirection = engine::SunDirection(40, 140);
    e.sunColor = Mix(pal::kNightSkyHorizon, pal::kWallLight, 0.55f);
    e.sunIntensity = 0.35f;
    e.ambientSky = Mix(pal::kNightSkyHorizon, pal::kWater, 0.25f);
    e.ambientEquator = pal::kNightSkyHorizon;
    e.ambientGround = Mix(pal::kNightSkyTop, pal::kWoodDark, 0.3f);
    e.ambientIntensity = 0.55f;
    e.skyTop = pal::kNightSkyTop;
    e.skyHorizon = pal::kNightSkyHorizon;
    e.stars = 1;
    e.fogColor = pal::kNightSkyHorizon;
    e.fogStart = 35;
    e.fogEnd = 150;
    e.shadowStrength = 0.6f;
    return e;
}

}  // namespace filiz
