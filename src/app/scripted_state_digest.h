#pragma once
// A digest of the state a run ends in, for comparing two runs with one seed: they must agree to the last bit.
#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace filiz {

/// What the world holds now, headed by `moment`: the frame count and game time, the random source's next draws, every
/// object of the active and the lasting scene in hierarchy order with its active flag and local transform, every
/// quest's and answer card's flags, and the run's record. Floats are written in their shortest exact form, so that
/// no difference is rounded away.
[[nodiscard]] std::string StateDigest(engine::World& world, const std::string& moment);

/// Writes the digest to `file`; false with the reason in `failure`.
bool WriteStateDigest(const std::filesystem::path& file, const std::string& digest, std::string& failure);

}  // namespace filiz
