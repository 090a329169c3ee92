// Pictures of the energy town from where a child walks and from above its square, school and hill, by day and by
// night, for judging by eye; run by hand: filiz_town_shots DIR
#include "place_views.h"

int main(int argc, char** argv) {
    static constexpr filiz::PlaceView kViews[] = {
        {"square", {-4, 3.2f, -14}, {18, 1.5f, 8}},   {"cafe", {18, 1.9f, -2}, {18, 2.5f, 16}},
        {"school", {10, 2.2f, -40}, {30, 2.5f, -52}}, {"school_street", {18, 1.9f, -20}, {18, 1.5f, -80}},
        {"east_street", {38, 1.9f, -4}, {100, 5, 0}}, {"hill_path", {72, 1.9f, -3}, {110, 7, 0}},
        {"hill_top", {103, 8.9f, 0}, {120, 7, 0}},    {"from_hill", {122, 9.5f, 4}, {40, 0, -5}},
        {"above", {-30, 60, -110}, {20, 0, -10}},
    };
    return filiz::ShootPlaceViews(argc, argv, {"EnergyScene", "town", kViews, true, {}});
}
