// Pictures of the school garden from where a child walks and from above, for judging by eye; run by hand:
// filiz_school_shots DIR
#include "place_views.h"

int main(int argc, char** argv) {
    static constexpr filiz::PlaceView kViews[] = {
        {"start", {48, 6.5f, 16}, {50, 3, 40}},      {"school", {46, 5, 34}, {48, 5, 12}},
        {"pond", {36, 5.5f, 40}, {20, 2, 52}},       {"bee_garden", {64, 6, 20}, {80, 3, 30}},
        {"wood_edge", {52, 6, 58}, {52, 4, 80}},     {"meadow", {30, 5.5f, 30}, {60, 3, 55}},
        {"greenhouse", {74, 4.5f, 46}, {84, 3, 40}}, {"above", {48, 70, -20}, {48, 0, 52}},
        {"from_wood", {48, 8, 86}, {48, 4, 20}},     {"butterflies", {41, 5.2f, 39}, {44, 4.6f, 44}},
        {"north_rim", {52, 6, 71}, {52, 7, 130}},    {"east_rim", {80, 5.5f, 52}, {140, 6, 52}},
        {"west_rim", {14, 5.5f, 30}, {-40, 6, 40}},  {"burnt_above", {52, 24, 60}, {52, 4, 75}},
        {"overview", {22, 9.5f, 62}, {54, 3, 24}},
    };
    // Close by a butterfly, wherever its loop has taken it.
    const auto butterfly = [](filiz::GameHost& host, engine::Camera& camera, const std::string& dir) {
        engine::GameObject* found = host.world().Find("Butterfly");
        if (!found) return;
        const engine::Vec3 at = found->transform().position();
        camera.transform().SetPosition(at + engine::Vec3(-1.6f, 0.5f, -1.6f));
        camera.transform().LookAt(at);
        host.Frame(1 / 30.0f);
        engine::SavePng(host.Screenshot(), fmt::format("{}/school_butterfly_close.png", dir));
    };
    return filiz::ShootPlaceViews(argc, argv, {"SchoolScene", "school", kViews, false, butterfly});
}
