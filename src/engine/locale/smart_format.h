#pragma once
// Placeholders in translated text: `{name}` and `{0}` take an argument, `{n:03}` gives a number fmt's format spec,
// `{n:plural:one|other}` picks a word by the number, and `{{` `}}` are literal braces.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class FormatArgs {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    FormatArgs() = default;

    /// The next argument by index: the first is `{0}`.
    template <class T>
    FormatArgs& Add(T&& value) {
        indexed_.push_back(ToValue(std::forward<T>(value)));
        return *this;
    }
    /// A named argument, replacing one of the same name.
    template <class T>
    FormatArgs& Set(std::string_view name, T&& value) {
        for (auto& [n, v] : named_) {
            if (n == name) {
                v = ToValue(std::forward<T>(value));
                return *this;
            }
        }
        named_.emplace_back(std::string(name), ToValue(std::forward<T>(value)));
        return *this;
    }
    /// A digit string reads by index, anything else by name.
    [[nodiscard]] const Value* Find(std::string_view nameOrIndex) const;
    [[nodiscard]] bool empty() const { return indexed_.empty() && named_.empty(); }

private:
    template <class T>
    static Value ToValue(T&& v) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, bool>)
            return std::int64_t{v ? 1 : 0};
        else if constexpr (std::integral<D>)
            return static_cast<std::int64_t>(v);
        else if constexpr (std::floating_point<D>)
            return static_cast<double>(v);
        else if constexpr (std::is_same_v<D, Value>)
            return std::forward<T>(v);
        else
            return std::string(std::string_view(v));
    }

    std::vector<Value> indexed_;
    std::vector<std::pair<std::string, Value>> named_;
};

/// Fills the placeholders of `pattern`. A placeholder without its argument, or with a spec that does not fit it,
/// is left as written and reported as a warning naming `context` (the table key).
[[nodiscard]] std::string SmartFormat(std::string_view pattern, const FormatArgs& args, std::string_view context = {});

}  // namespace engine
