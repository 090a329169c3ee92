#pragma once
// The wire form of a hosted generative-language service's content-generation method: the request carries the
// conversation as turns, each with a role and pieces of text; the answer carries candidates, each with a turn.
// Members beyond these are the service's and are ignored on reading.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Part {
    std::string text;
};

struct Content {
    std::string role;  ///< "user" or "model"
    std::vector<Part> parts;
};

struct GeminiRequest {
    std::vector<Content> contents;  ///< oldest first
};

struct Candidate {
    /// Absent when the service blocked the answer.
    std::optional<Content> content;
};

struct GeminiResponse {
    std::vector<Candidate> candidates;  ///< empty when the service blocked the question
};

/// The request's body: compact JSON, UTF-8, with exactly the members above in their order ("contents"; "role",
/// then "parts"; "text"). Text that is not valid UTF-8 has its bad bytes replaced, so the body always is.
[[nodiscard]] std::string RequestBody(const GeminiRequest& request);

/// Reads an answer's body; nothing when it is not JSON, not valid UTF-8, or not of the answer's shape.
[[nodiscard]] std::optional<GeminiResponse> ReadGeminiResponse(std::string_view body);

}  // namespace engine
