#pragma once
// A folder of the system's temporary space that belongs to this test process alone, so that test runs side by side
// (several checkouts on one machine, or CTest's parallel jobs) never clear each other's files.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace filiz_test {

[[nodiscard]] inline std::filesystem::path OwnTempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("filiz-" + name + "-" + std::to_string(::getpid()));
}

}  // namespace filiz_test
