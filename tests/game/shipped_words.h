#pragma once
// The rules' lists of keys checked against the shipped tables, in Turkish and English.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/locale/localization.h"

namespace filiz::testing {

/// What a list of keys asks of the shipped tables.
struct WordingRules {
    bool translated = true;      ///< each language has its own words, not a copy of the other's
    bool touchRequired = false;  ///< every key has its touch wording; otherwise in both languages or in neither
};

/// A line for each way the keys fall short of `rules`; none when they pass. A key's touch wording is the key
/// with ".touch" after it.
[[nodiscard]] inline std::vector<std::string> WordingProblems(const engine::Localization& shipped,
                                                              const std::vector<const char*>& keys,
                                                              WordingRules rules = {}) {
    std::vector<std::string> problems;
    for (const char* key : keys) {
        const std::string touch = std::string(key) + ".touch";
        const bool hasTouch = rules.touchRequired || shipped.Find("en", touch).has_value();
        for (const char* code : {"tr", "en"}) {
            if (!shipped.Find(code, key)) problems.push_back(fmt::format("{} lacks {}", code, key));
            if (shipped.Find(code, touch).has_value() == hasTouch) continue;
            if (hasTouch) {
                problems.push_back(fmt::format("{} lacks {}", code, touch));
            } else {
                problems.push_back(fmt::format("{} has {}, the other does not", code, touch));
            }
        }
        if (rules.translated && shipped.Find("tr", key) == shipped.Find("en", key))
            problems.push_back(fmt::format("{} is not translated", key));
    }
    return problems;
}

}  // namespace filiz::testing
