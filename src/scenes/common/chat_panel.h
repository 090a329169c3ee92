#pragma once
// The chat assistant's panel: one for the whole run, on its own canvas, with a round button that opens it in every
// scene. A card at the right lists the conversation in bubbles that wrap and scroll, the player's at the right and
// the assistant's at the left, above a field to type in and a send button.
namespace engine {
class Button;
class GameObject;
class InputField;
class World;
struct ChatSettings;
}  // namespace engine

namespace filiz {

class GeminiChatManager;

struct ChatPanel {
    engine::GameObject* root = nullptr;  ///< "Chat": survives scene loads
    GeminiChatManager* manager = nullptr;
    engine::GameObject* panel = nullptr;     ///< "ChatPanel": hidden until opened
    engine::Button* open = nullptr;          ///< "ChatButton": opens and closes the panel
    engine::Button* close = nullptr;         ///< "ChatClose": the cross in the card's corner
    engine::Button* send = nullptr;          ///< "ChatSend"
    engine::InputField* field = nullptr;     ///< "ChatField"
    engine::GameObject* messages = nullptr;  ///< "ChatMessages": the scroll view's content
};

/// Builds the panel and moves it into the scene that survives loads; the key and the endpoint come from
/// `settings`. Call it once, with the run's other services; a second would remove itself when it wakes.
ChatPanel BuildChatPanel(engine::World& world, const engine::ChatSettings& settings);

}  // namespace filiz
