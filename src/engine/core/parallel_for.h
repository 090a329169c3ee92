#pragma once
// Work that splits into independent pieces, such as a bake over a model's corners, spread over the processor's
// cores for the length of one call.
#include <cstddef>
#include <functional>

namespace engine {

/// Runs `work(begin, end)` over slices that together cover [0, `count`) once each, on as many threads as there
/// are cores (the caller's among them) but none with fewer than `minSlice` items, and returns when all are done.
/// For work whose pieces touch only their own results: which thread takes which slice must not change them.
void ParallelFor(size_t count, size_t minSlice, const std::function<void(size_t begin, size_t end)>& work);

}  // namespace engine
