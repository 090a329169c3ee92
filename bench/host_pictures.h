#pragma once
// The common start of the picture tools that photograph the running game: an unseen host of a given size,
// language and input, with a scene started.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/game_host.h"

namespace filiz {

/// A host drawing unseen at `width`×`height` pixels in `locale`, by touch or not, that has started `scene`; null
/// after saying why it could not.
inline std::unique_ptr<GameHost> StartPictureHost(int width, int height, const char* locale, bool touch,
                                                  const char* scene = "MainScene") {
    HostSettings settings = HostSettings::Offscreen();
    settings.width = width;
    settings.height = height;
    settings.locale = locale;
    settings.touch = touch;
    std::string error;
    auto host = GameHost::Create(settings, error);
    if (!host || !host->StartScene(scene, error)) {
        fmt::print(stderr, "error: {}\n", error);
        return nullptr;
    }
    return host;
}

}  // namespace filiz
