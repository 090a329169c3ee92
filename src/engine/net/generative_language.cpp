/*
 * Translates between the structs of the conversation and the JSON text sent and received. Going
 * out, the turns are built as ordered objects and dumped in one string. Coming in, the text is
 * parsed without exceptions and walked level by level, and a wrong type at a checked level makes
 * the whole answer nothing rather than half an answer. Neither direction keeps state between
 * calls.
 */
#include "engine/net/generative_language.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Ordered = nlohmann::ordered_json;

std::optional<Content> ReadContent(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    Content c;
    // A missing or non-string role leaves the role empty and is no reason to refuse the turn,
    // unlike parts of the wrong type.
    if (auto role = j.find("role"); role != j.end() && role->is_string()) c.role = role->get<std::string>();
    if (auto parts = j.find("parts"); parts != j.end()) {
        if (!parts->is_array()) return std::nullopt;
        for (const nlohmann::json& p : *parts) {
            if (!p.is_object()) return std::nullopt;
            Part part;
            if (auto text = p.find("text"); text != p.end()) {
                if (!text->is_string()) return std::nullopt;
                part.text = text->get<std::string>();
            }
            // A part without "text" is still added, with empty text, so positions match the array
            // that was sent.
            c.parts.push_back(std::move(part));
        }
    }
    return c;
}

}  // namespace

std::string RequestBody(const GeminiRequest& request) {
    Ordered contents = Ordered::array();
    for (const Content& c : request.contents) {
        Ordered parts = Ordered::array();
        for (const Part& p : c.parts) {
            Ordered part = Ordered::object();
            part["text"] = p.text;
            parts.push_back(std::move(part));
        }
        Ordered turn = Ordered::object();
        turn["role"] = c.role;
        turn["parts"] = std::move(parts);
        contents.push_back(std::move(turn));
    }
    Ordered body = Ordered::object();
    body["contents"] = std::move(contents);
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<GeminiResponse> ReadGeminiResponse(std::string_view body) {
    // The parser refuses ill-formed UTF-8 inside strings, as it refuses broken JSON.
    const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    GeminiResponse response;
    auto candidates = j.find("candidates");
    // No "candidates" member gives an empty response, which callers can tell from the nothing that
    // marks a malformed body.
    if (candidates == j.end()) return response;
    if (!candidates->is_array()) return std::nullopt;
    for (const nlohmann::json& c : *candidates) {
        if (!c.is_object()) return std::nullopt;
        Candidate candidate;
        if (auto content = c.find("content"); content != c.end()) {
            candidate.content = ReadContent(*content);
            if (!candidate.content) return std::nullopt;
        }
        response.candidates.push_back(std::move(candidate));
    }
    return response;
}

}  // namespace engine
