#pragma once
// The common start of the picture tools: the folder named on the command line and a hidden window to draw in.
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/window/window.h"

namespace filiz {

/// Reads the folder of `TOOL DIR ...` into `dir` and makes it; without one, says how to call the tool and fails.
inline bool PictureFolder(int argc, char** argv, const char* moreUsage, std::string& dir) {
    // An option where the folder belongs (`--help` among them) is answered with the usage, not made a folder.
    if (argc < 2 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: {} DIR{}\n", argv[0], moreUsage);
        return false;
    }
    dir = argv[1];
    std::filesystem::create_directories(dir);
    return true;
}

struct PictureTool {
    std::string dir;
    std::unique_ptr<engine::Window> window;

    /// Reads `TOOL DIR ...`, makes the folder and opens a hidden 1280×720 window; on failure says why and sets a
    /// non-zero `exitCode`, leaving the window empty.
    static PictureTool Open(int argc, char** argv, const char* moreUsage, int& exitCode) {
        PictureTool tool;
        exitCode = 0;
        if (!PictureFolder(argc, argv, moreUsage, tool.dir)) {
            exitCode = 2;
            return tool;
        }
        engine::WindowOptions options;
        options.width = 1280;
        options.height = 720;
        options.hidden = true;
        std::string error;
        tool.window = engine::Window::Open(options, error);
        if (!tool.window) {
            fmt::print(stderr, "{}\n", error);
            exitCode = 1;
        }
        return tool;
    }
};

}  // namespace filiz
