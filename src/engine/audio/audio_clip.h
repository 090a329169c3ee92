#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound in memory: mono samples from -1 to 1. Mono, so that it can be placed in space.
/// A clip is not changed once a voice has played it: the device keeps its own copy.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;  ///< samples per second
    std::vector<float> samples;
    bool loop = false;  ///< whether sources play it round and round unless told otherwise

    [[nodiscard]] float Length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
