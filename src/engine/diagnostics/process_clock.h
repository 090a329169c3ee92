#pragma once
// How long this process has run, by the kernel's record of its start, so that a start-up time includes the loading
// of the program and its libraries before main.

namespace engine {

/// Seconds since this process was started; negative when the record cannot be read.
[[nodiscard]] double SecondsSinceProcessStart();

}  // namespace engine
