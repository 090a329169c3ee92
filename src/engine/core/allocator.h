#pragma once

namespace engine {

/// Keeps freed memory in the process and maps only very large blocks anew. With the allocator's default
/// thresholds it handed memory back to the system and mapped large blocks anew all the time, which made frames
/// erratically three times slower. Call once, first thing in main.
void TuneAllocator();

}  // namespace engine
