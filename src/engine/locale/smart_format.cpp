/*
 * Fills the placeholders of a pattern in one pass from left to right. SmartFormat cuts out a
 * `{name:spec}`, FormatArgs::Find looks up the argument, and Apply makes text of it through Plain,
 * Plural or fmt. An empty optional means the spec does not suit the value, and SmartFormat handles
 * it like a missing argument. Inserted text is not scanned again, so braces inside an argument
 * come out unchanged.
 */
#include "engine/locale/smart_format.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/core/log.h"

namespace engine {

const FormatArgs::Value* FormatArgs::Find(std::string_view nameOrIndex) const {
    size_t index = 0;
    auto [p, ec] = std::from_chars(nameOrIndex.data(), nameOrIndex.data() + nameOrIndex.size(), index);
    // The digits must be the whole name: `0` is an index, `2nd` is a name. An index past the end
    // gives null without trying the names.
    if (!nameOrIndex.empty() && ec == std::errc() && p == nameOrIndex.data() + nameOrIndex.size())
        return index < indexed_.size() ? &indexed_[index] : nullptr;
    for (const auto& [n, v] : named_)
        if (n == nameOrIndex) return &v;
    return nullptr;
}

namespace {

std::string Plain(const FormatArgs::Value& v) {
    return std::visit([](const auto& x) { return fmt::format("{}", x); }, v);
}

// `plural:one|other`: the first form for exactly one, the second for any other number.
std::optional<std::string> Plural(const FormatArgs::Value& v, std::string_view forms) {
    double n = 0;
    if (auto* i = std::get_if<std::int64_t>(&v))
        n = static_cast<double>(*i);
    else if (auto* d = std::get_if<double>(&v))
        n = *d;
    else
        return std::nullopt;
    const size_t bar = forms.find('|');
    // Without a bar the one form serves every number. With `item|items`, 1 gives "item" and 0
    // gives "items".
    if (bar == std::string_view::npos) return std::string(forms);
    return std::string(n == 1 ? forms.substr(0, bar) : forms.substr(bar + 1));
}

std::optional<std::string> Apply(const FormatArgs::Value& v, std::string_view spec) {
    if (spec.empty()) return Plain(v);
    if (spec.substr(0, 7) == "plural:") return Plural(v, spec.substr(7));
    try {
        // Spec `03` becomes the format `{:03}`, which prints 7 as `007`. fmt throws when a spec
        // does not fit the value's type.
        const std::string f = fmt::format("{{:{}}}", spec);
        return std::visit([&](const auto& x) { return fmt::vformat(f, fmt::make_format_args(x)); }, v);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::string SmartFormat(std::string_view pattern, const FormatArgs& args, std::string_view context) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // The first closing brace ends the placeholder, so a plural form cannot contain one.
        const size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view inner = pattern.substr(i + 1, close - i - 1);
        const size_t colon = inner.find(':');
        const std::string_view name = inner.substr(0, colon);
        const std::string_view spec = colon == std::string_view::npos ? "" : inner.substr(colon + 1);
        std::optional<std::string> text;
        if (const FormatArgs::Value* v = args.Find(name)) text = Apply(*v, spec);
        if (text) {
            out += *text;
        } else {
            LogWarning("text '{}': no fitting argument for {{{}}}", context, inner);
            out.append(pattern.substr(i, close - i + 1));
        }
        i = close;
    }
    return out;
}

}  // namespace engine
