// The chat assistant as the run has it: its panel on every scene, a conversation that outlives scene changes, and
// its requests to a service on loopback, compared byte for byte, with every way an answer can go wrong.
#include "scenes/common/chat_panel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/net/loopback_server.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/chat/gemini_chat_manager.h"
#include "input_events.h"

namespace filiz {
namespace {

using engine::Key;
using filiz_test::LocalServer;

constexpr const char* kPath = "/v1beta/models/gemini-2.0-flash-lite-001:generateContent";

/// JSON's escape of the prompt's text: it holds line breaks and no quotes or backslashes.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Answer(const std::string& text) {
    return R"({"candidates":[{"content":{"role":"model","parts":[{"text":")" + text + R"("}]}}]})";
}

class Chat : public ::testing::Test {
protected:
    struct Seen {
        std::string target;  // path and query
        std::string contentType;
        std::string body;
    };

    engine::World world;
    ChatPanel chat;
    LocalServer server;
    std::mutex mutex;
    std::vector<Seen> seen;
    /// What the server answers next: status, body.
    int status = 200;
    std::string reply = Answer("Merhaba!");

    void TearDown() override { GeminiChatManager::Instance = nullptr; }

    void Serve() {
        server.server.Post(R"(/v1beta/models/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            const std::lock_guard lock(mutex);
            std::string target = req.path;
            if (!req.params.empty()) target += "?key=" + req.get_param_value("key");
            seen.push_back({target, req.get_header_value("Content-Type"), req.body});
            res.status = status;
            res.set_content(reply, "application/json");
        });
        server.Start();
    }
    void Build(std::string key, std::string url) {
        chat = BuildChatPanel(world, {engine::Secret(std::move(key)), std::move(url)});
        world.Step(1.0f / 60);
    }
    void BuildServed(std::string key = " k-123 ") {
        Serve();
        Build(std::move(key), server.Url(kPath));
    }
    [[nodiscard]] size_t Requests() {
        const std::lock_guard lock(mutex);
        return seen.size();
    }
    void Key(Key key, bool down) { world.input().Push(testing::KeyEvent(key, down)); }
    void Press(engine::Key key) {
        Key(key, true);
        world.Step(1.0f / 60);
        Key(key, false);
        world.Step(1.0f / 60);
    }
    void Type(const std::string& text) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Text;
        e.text = text;
        world.input().Push(e);
        world.Step(1.0f / 60);
    }
    /// Types a question into the open panel, presses Enter, and steps frames until the answer or the error is
    /// in, for at most `seconds` of real time; every frame must come back at once, whatever the server does.
    void Ask(const std::string& question, double seconds = 5) {
        if (!chat.manager->IsOpen()) Press(Key::C);
        chat.field->SetText(question);
        Press(Key::Return);
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (chat.manager->IsSending() && std::chrono::steady_clock::now() < until) {
            world.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
    }
    /// The bubbles' texts, oldest first, with whose each is.
    [[nodiscard]] std::vector<std::pair<std::string, bool>> Bubbles() const {
        std::vector<std::pair<std::string, bool>> out;
        for (engine::Transform* row : chat.messages->transform().children()) {
            auto* text = row->gameObject().GetComponentInChildren<engine::Text>(true);
            auto* image = row->gameObject().GetComponentInChildren<engine::UiImage>(true);
            // Shown literally: what a player or a server wrote is never read as markup.
            EXPECT_FALSE(text->rich) << text->text;
            out.emplace_back(text->text, image->color.r < 0.2f ? false : true);
        }
        return out;
    }
};

TEST_F(Chat, TheRequestIsThePromptAndTheConversationByteForByte) {
    BuildServed();
    // Before the first question the empty conversation says what to ask; the first bubble takes its place.
    Press(Key::C);
    ASSERT_NE(world.Find("ChatWelcome"), nullptr);
    Ask("  Musluk neden damlar?  ");
    EXPECT_EQ(world.Find("ChatWelcome"), nullptr);
    ASSERT_EQ(Requests(), 1u);
    const std::string prompt = GeminiChatManager::SystemPrompt();
    const Seen first = seen[0];
    // The key is trimmed and put in as it stands, after the endpoint's own path.
    EXPECT_EQ(first.target, std::string(kPath) + "?key=k-123");
    EXPECT_EQ(first.contentType, "application/json");
    EXPECT_EQ(first.body, R"({"contents":[{"role":"user","parts":[{"text":")" + Escaped(prompt) +
                              R"("}]},{"role":"user","parts":[{"text":"  Musluk neden damlar?  "}]}]})");
    // The question is shown exactly as typed, the answer after it, and both are kept for the next request.
    const auto bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0], std::make_pair(std::string("  Musluk neden damlar?  "), true));
    EXPECT_EQ(bubbles[1], std::make_pair(std::string("Merhaba!"), false));
    Ask("Ya duş?");
    ASSERT_EQ(Requests(), 2u);
    EXPECT_NE(seen[1].body.find(
                  R"({"role":"model","parts":[{"text":"Merhaba!"}]},{"role":"user","parts":[{"text":"Ya duş?"}]}]})"),
              std::string::npos)
        << seen[1].body;
}

TEST_F(Chat, ThePromptHasTheFormItIsWrittenIn) {
    const std::string& prompt = GeminiChatManager::SystemPrompt();
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at = prompt.find("\r\n"); at != std::string::npos; at = prompt.find("\r\n", from)) {
        lines.push_back(prompt.substr(from, at - from));
        from = at + 2;
    }
    lines.push_back(prompt.substr(from));
    EXPECT_EQ(lines.size(), 44u);
    EXPECT_TRUE(lines.front().empty());  // it begins with a line break
    EXPECT_EQ(lines[1].rfind("        ", 0), 0u);
    EXPECT_NE(lines[1][8], ' ');
    EXPECT_EQ(lines.back().rfind("        ", 0), 0u);
    EXPECT_EQ(prompt.find('\n'), 1u);
    // Characters, not bytes: about as long as the assistant was tuned for.
    size_t characters = 0;
    for (unsigned char c : prompt) characters += (c & 0xC0) != 0x80;
    EXPECT_GT(characters, 2400u);
    EXPECT_LT(characters, 3100u);
    // The facts of the quests' cards.
    for (const char* fact : {"550 litre", "%30", "20 litre", "%50", "%40", "10.000 litre", "200 kWh", "22:00", "18:30",
                             "3.500 ile 7.900 kWh", "%20", "Mühendis Ece", "%33 ile %44", "%15 ile %20"})
        EXPECT_NE(prompt.find(fact), std::string::npos) << fact;
}

TEST_F(Chat, EveryWayAnAnswerGoesGivesWhatThePlayerIsPromised) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* bubble;  // null: nothing is shown
        bool remembered;     // the answer joins the conversation
    };
    const std::string huge(1'500'000, 'x');
    const Case cases[] = {
        {"an answer, of which the first part of the first candidate is shown", 200,
         R"({"candidates":[{"content":{"parts":[{"text":"<b>Bir</b>"},{"text":"İki"}]}},{"content":{"parts":[{"text":"Üç"}]}}]})",
         "<b>Bir</b>", true},
        {"too many questions", 429, R"({"error":{"code":429}})", "Çok hızlı soru soruyorsun, biraz bekle...", false},
        {"a server error", 500, "oops", "Bağlantı hatası: 500", false},
        {"a blocked question", 200, R"({"promptFeedback":{"blockReason":"SAFETY"}})", nullptr, false},
        {"a blocked answer", 200, R"({"candidates":[{"finishReason":"SAFETY"}]})", nullptr, false},
        {"broken JSON", 200, R"({"candidates":[{"content":)", nullptr, false},
        {"broken UTF-8", 200, Answer("bozuk \xC3\x28 metin"), nullptr, false},
        {"an oversized answer", 200, Answer(huge), "Bağlantı hatası: 0", false},
    };
    BuildServed();
    size_t asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        status = c.status;
        reply = c.body;
        const size_t before = Bubbles().size();
        const size_t history = chat.manager->History().size();
        Ask("Soru " + std::to_string(++asked));
        EXPECT_FALSE(chat.manager->IsSending());
        EXPECT_TRUE(chat.send->interactable);
        const auto bubbles = Bubbles();
        ASSERT_EQ(bubbles.size(), before + (c.bubble ? 2 : 1));
        if (c.bubble) {
            EXPECT_EQ(bubbles.back(), std::make_pair(std::string(c.bubble), false));
        }
        // The question always stays; the answer only when one was shown.
        EXPECT_EQ(chat.manager->History().size(), history + (c.remembered ? 2 : 1));
    }
    // Sending works on afterwards.
    status = 200;
    reply = Answer("Tamam");
    Ask("Son soru");
    EXPECT_EQ(Bubbles().back().first, "Tamam");
    EXPECT_EQ(Requests(), std::size(cases) + 1);
}

TEST_F(Chat, NoConnectionATimeOutAndAnUntrustedCertificateShowTheBubbleForNoConnection) {
    // A server that never answers: frames go on while the question waits, then it times out.
    filiz_test::RawServer hold(filiz_test::RawServer::Hold());
    Build("k", hold.Url() + kPath);
    chat.manager->requestTimeoutSeconds = 0.5;
    Press(Key::C);
    chat.field->SetText("Orada mısın?");
    Press(Key::Return);
    world.Step(1.0f / 60);
    // While the answer is awaited the field keeps the keys, so nothing typed meanwhile reaches the game.
    ASSERT_TRUE(chat.manager->IsSending());
    EXPECT_TRUE(world.input().TextFocus());
    Ask("");
    EXPECT_EQ(Bubbles().back().first, "Bağlantı hatası: 0");
    hold.Release();

    const int closed = filiz_test::ClosedPort();
    chat.manager->UseSettings({engine::Secret("k"), "http://127.0.0.1:" + std::to_string(closed) + kPath});
    Ask("Şimdi?");
    EXPECT_EQ(Bubbles().back().first, "Bağlantı hatası: 0");

    const auto dir = std::filesystem::temp_directory_path() / ("filiz-chat-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    filiz_test::WriteSelfSignedCertificate(cert, key);
    int served = 0;
    {
        httplib::SSLServer tls(cert.c_str(), key.c_str());
        tls.Post(R"(/.*)", [&](const httplib::Request&, httplib::Response& res) {
            ++served;
            res.set_content(Answer("okunmamalı"), "application/json");
        });
        const int port = tls.bind_to_any_port("127.0.0.1");
        std::thread thread([&] { tls.listen_after_bind(); });
        chat.manager->UseSettings({engine::Secret("k"), "https://127.0.0.1:" + std::to_string(port) + kPath});
        Ask("Güvenli mi?");
        tls.stop();
        thread.join();
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(served, 0);
    EXPECT_EQ(Bubbles().back().first, "Bağlantı hatası: 0");
}

TEST_F(Chat, WithoutAKeyNothingLeavesAndTheConsoleNamesTheSetting) {
    engine::LogCapture log;
    BuildServed("");
    Ask("Merhaba?");
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(Bubbles().back().first, "Bağlantı hatası: 0");
    EXPECT_TRUE(log.Contains("FILIZ_CHAT_KEY", engine::LogLevel::Warning));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(Chat, TheKeyReachesNoConsoleLineEvenWhenTheServerEchoesIt) {
    engine::LogCapture log;
    BuildServed("sır-anahtar-42");
    status = 400;
    reply = R"({"error":{"message":"API key not valid: sır-anahtar-42"}})";
    Ask("Merhaba?");
    EXPECT_TRUE(log.Contains("API Hatası", engine::LogLevel::Error));
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.text.find("sır-anahtar-42"), std::string::npos) << entry.text;
    EXPECT_EQ(Bubbles().back().first, "Bağlantı hatası: 400");
}

TEST_F(Chat, TheHistoryKeepsTheLastTurnsAndNoneWhenToldSo) {
    BuildServed();
    for (int i = 1; i <= 6; ++i) {
        reply = Answer("Cevap " + std::to_string(i));
        Ask("Soru " + std::to_string(i));
    }
    // The sixth question is the first to drop a turn: the prompt, then ten turns from the first answer on.
    const std::string& sixth = seen[5].body;
    const std::string promptTurn =
        R"({"contents":[{"role":"user","parts":[{"text":")" + Escaped(GeminiChatManager::SystemPrompt()) + R"("}]},)";
    ASSERT_EQ(sixth.rfind(promptTurn, 0), 0u);
    EXPECT_EQ(sixth.substr(promptTurn.size(), 48), R"({"role":"model","parts":[{"text":"Cevap 1"}]},{")");
    EXPECT_EQ(sixth.find("Soru 1"), std::string::npos);

    chat.manager->maxHistoryMessages = 0;
    Ask("Yalnız");
    EXPECT_EQ(seen.back().body, promptTurn.substr(0, promptTurn.size() - 1) + "]}");
}

TEST_F(Chat, TheKeyOpensAndClosesThePanelButTypingItDoesNot) {
    BuildServed();
    EXPECT_FALSE(chat.manager->IsOpen());
    Key(Key::C, true);
    engine::InputEvent typed;
    typed.type = engine::InputEvent::Type::Text;
    typed.text = "c";
    world.input().Push(typed);
    world.Step(1.0f / 60);
    Key(Key::C, false);
    world.Step(1.0f / 60);
    // Open, the field has the focus and not the letter that opened it, and the cursor is free.
    ASSERT_TRUE(chat.manager->IsOpen());
    EXPECT_TRUE(chat.field->isFocused());
    EXPECT_EQ(chat.field->text(), "");
    EXPECT_EQ(world.input().CursorLock(), engine::CursorLockMode::None);
    // Typed into the field, the key is a letter.
    Press(Key::C);
    Type("Çiçekler neden solar? c");
    EXPECT_TRUE(chat.manager->IsOpen());
    EXPECT_EQ(chat.field->text(), "Çiçekler neden solar? c");
    // Escape in the field closes the panel; out of the field the key does.
    Press(Key::Escape);
    EXPECT_FALSE(chat.manager->IsOpen());
    Press(Key::C);
    EXPECT_TRUE(chat.manager->IsOpen());
    chat.field->DeactivateInputField();
    Press(Key::C);
    EXPECT_FALSE(chat.manager->IsOpen());
    // The on-screen buttons do the same.
    chat.open->Press();
    world.Step(1.0f / 60);
    EXPECT_TRUE(chat.manager->IsOpen());
    chat.close->Press();
    world.Step(1.0f / 60);
    EXPECT_FALSE(chat.manager->IsOpen());
}

TEST_F(Chat, AnAnswerToAClosedPanelTakesNoFocusAndTheConversationOutlivesAScene) {
    BuildServed();
    world.catalog().Add({"A", nullptr, [](engine::World&, const std::shared_ptr<void>&) {}});
    world.catalog().Add({"B", nullptr, [](engine::World&, const std::shared_ptr<void>&) {}});
    ASSERT_TRUE(world.LoadSceneNow("A"));
    Press(Key::C);
    chat.field->SetText("Neredeyim?");
    Press(Key::Return);
    chat.manager->DeActiveChat();
    for (int i = 0; i < 200 && chat.manager->IsSending(); ++i) {
        world.Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(chat.field->isFocused());
    EXPECT_FALSE(world.input().TextFocus());
    ASSERT_TRUE(world.LoadSceneNow("B"));
    world.Step(1.0f / 60);
    ASSERT_TRUE(GeminiChatManager::Instance);
    EXPECT_EQ(GeminiChatManager::Instance.Get(), chat.manager);
    EXPECT_EQ(chat.manager->History().size(), 2u);
    EXPECT_EQ(Bubbles().size(), 2u);
    // A second panel made later removes itself.
    BuildChatPanel(world, {});
    world.Step(1.0f / 60);
    EXPECT_EQ(GeminiChatManager::Instance.Get(), chat.manager);
}

}  // namespace
}  // namespace filiz
