#pragma once

namespace engine {

/// Keeps freed memory in the process and maps only very large blocks anew. With the allocator's default
/// thresholds it handed memory back to the system and mapped large blocks anew all the time, which made frames
/// erratically three times slower. Call once, first thing in main.
void TuneAllocator();

/// Hands back to the system what the allocator holds free, in every thread's pool. Kept for reuse, the scratch
/// of building a level (on the loading threads too) stays resident for the rest of the run, on top of what the
/// level then needs; call it once a level has been built, not in the middle of play.
void ReleaseFreeMemory();

}  // namespace engine
