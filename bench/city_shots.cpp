// Pictures of Greenholm from where a child walks and from above, for judging by eye; run by hand:
// filiz_city_shots DIR
#include "place_views.h"

int main(int argc, char** argv) {
    static constexpr filiz::PlaceView kViews[] = {
        {"tram_stop", {22, 2.2f, 8}, {8, 1.6f, 12}},
        {"main_street", {30, 2.0f, 11}, {70, 3, 2}},
        {"shops", {40, 1.8f, 9}, {46, 3.5f, -2}},
        {"park", {30, 2.5f, 18}, {20, 1, 45}},
        {"playground", {18, 2.2f, 40}, {8, 1, 30}},
        {"yard", {78, 2.2f, 26}, {64, 1.5f, 34}},
        {"bins", {71, 2.2f, 30}, {71, 0.8f, 20}},
        {"garden", {27, 2.5f, 66}, {27, 0.5f, 80}},
        {"zero_waste_house", {86, 2.0f, 50}, {86, 4, 64}},
        {"quiet_lane", {60, 2.0f, 52}, {100, 3, 52}},
        {"little_square", {90, 2.2f, 18}, {104, 2, 40}},
        {"lane", {54, 2.0f, 16}, {54, 2, 80}},
        {"above", {55, 70, -50}, {55, 0, 45}},
    };
    return filiz::ShootPlaceViews(argc, argv, {"Greenholm", "city", kViews, false, {}});
}
