#pragma once
// The chat assistant: a panel, opened and closed with a key or a button in any scene, in which the player asks about
// the missions. Each question goes as one HTTPS request to a hosted generative-language service, with a fixed
// priming prompt first and the recent conversation after it; the first piece of the first answer comes back as a
// bubble. One manager lives for the whole run, so the conversation outlives scene changes.
//
// The key travels in the address, as the service wants; it is never logged, not even when a server echoes it back.
// Questions and answers are shown literally, never as markup.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/net/generative_language.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace engine {
class Button;
class GameObject;
class HttpClient;
class InputField;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace filiz {

using engine::Content;

class GeminiChatManager : public engine::Component {
public:
    /// What the key setting holds until a real key is given; a key equal to it is no key.
    static constexpr const char* kKeyPlaceholder = "API_ANAHTARINI_BURAYA_YAZ";
    /// The service's content-generation method, for the model the prompt was written for.
    static constexpr const char* kDefaultEndpoint =
        "https://generativelanguage.googleapis.com/v1beta/models/gemini-2.0-flash-lite-001:generateContent";

    static engine::Ref<GeminiChatManager> Instance;

    /// The service key, from the settings; never built into the program.
    engine::Secret apiKey{kKeyPlaceholder};
    int maxHistoryMessages = 10;  ///< most turns of the conversation sent along, ≥ 0
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> sendButton;
    engine::Ref<engine::RectTransform> contentParent;  ///< the scroll view's content, which takes the bubbles
    engine::Ref<engine::ScrollRect> scrollRect;
    /// A bubble: an element with a background image and, on it or below it, a text label.
    engine::Template messageTemplate;
    engine::Ref<engine::GameObject> ChatParent;  ///< the panel that the toggle shows and hides
    engine::Key ActiveKey = engine::Key::T;
    double requestTimeoutSeconds = 30;  ///< the whole request, connecting included
    size_t maxAnswerBytes = 1u << 20;   ///< a longer answer is dropped as a failed request

    GeminiChatManager();
    ~GeminiChatManager() override;

    /// Takes the key and the endpoint from the settings; an empty endpoint keeps the default. The endpoint is a
    /// whole address, model included, since models are retired.
    void UseSettings(const engine::ChatSettings& settings);

    void ActiveChat();
    void DeActiveChat();
    [[nodiscard]] bool IsOpen() const;

    [[nodiscard]] const std::vector<Content>& History() const { return chatHistory; }
    [[nodiscard]] bool IsSending() const { return isSending; }
    /// The priming prompt sent first in every request.
    [[nodiscard]] static const std::string& SystemPrompt();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSendClicked();
    void TrimHistory();
    void CreateMessageBubble(const std::string& text, bool isUser);
    engine::Routine SendToGemini();
    engine::Routine ForceScrollDown();
    engine::Routine KeepTheFocus();
    /// The text for the console: the key, wherever a server echoed it, masked.
    [[nodiscard]] std::string Masked(std::string text) const;
    [[nodiscard]] bool HasKey() const;

    std::string apiUrl = kDefaultEndpoint;
    std::vector<Content> chatHistory;
    bool isSending = false;
    /// The lock when the panel opened; on closing the cursor keeper, not this, decides where the cursor goes.
    engine::CursorLockMode lastLockMode = engine::CursorLockMode::None;
    std::unique_ptr<engine::HttpClient> client_;
    bool warnedNoKey_ = false;
};

}  // namespace filiz
