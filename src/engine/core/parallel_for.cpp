/*
 * Cuts a range into nearly equal slices, runs the first on the calling thread and the others on
 * threads started for this call, then joins them.
 */
#include "engine/core/parallel_for.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(size_t count, size_t minSlice, const std::function<void(size_t begin, size_t end)>& work) {
    if (count == 0) return;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // Rounding down keeps each slice at `minSlice` or more: 10 items with a minimum of 3 give at
    // most 3 slices, [0, 3), [3, 6) and [6, 10).
    const size_t slices = std::clamp<size_t>(count / std::max<size_t>(1, minSlice), 1, cores);
    if (slices == 1) {
        work(0, count);
        return;
    }
    std::vector<std::thread> helpers;
    helpers.reserve(slices - 1);
    const auto sliceBegin = [&](size_t i) { return count * i / slices; };
    for (size_t i = 1; i < slices; ++i) helpers.emplace_back(work, sliceBegin(i), sliceBegin(i + 1));
    work(0, sliceBegin(1));
    for (std::thread& t : helpers) t.join();
}

}  // namespace engine
