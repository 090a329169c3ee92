#pragma once
// The system clipboard as text fields see it. The window installs the real one; until then, and in tests, it is a
// string kept in memory.
#include <functional>
#include <string>

namespace engine {

class Clipboard {
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<void(const std::string&)>;

    [[nodiscard]] static std::string Get();
    static void Set(const std::string& text);
    /// Replaces the clipboard; empty functions bring the in-memory one back.
    static void Install(Getter get, Setter set);
};

}  // namespace engine
