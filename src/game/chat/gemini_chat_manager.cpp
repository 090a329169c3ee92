/*
 * Runs the chat panel and its conversation with the language service, one question at a time.
 * OnSendClicked shows the question, adds it to the history and starts SendToGemini, a routine that
 * waits for the answer without blocking the game. Update hands over finished requests through
 * client_ on each frame, open panel or not, and that lets the waiting routine go on to show the
 * answer and add it to the history. ActiveChat and DeActiveChat pair a cursor claim with its
 * release.
 */
#include "game/chat/gemini_chat_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "game/core/cursor_keeper.h"

namespace filiz {

engine::Ref<GeminiChatManager> GeminiChatManager::Instance;

namespace {

// Cuts whitespace at both ends and keeps it inside: in "  a b\n" first is 2 and last is 4, which
// leaves the three characters "a b". Text of whitespace alone gives an empty string, and callers
// use that as their test for blank.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

// The priming prompt: what the assistant is, what it may say, and the missions of the two maps it knows, each
// with what the player does and the fact behind it. Its facts are those of the quests' cards.
constexpr const char* kPromptLines[] = {
    "",
    "        Sen, çevreyi korumayı öğreten ve tarayıcıda oynanan bir oyunun yardımcı asistanısın.",
    "Oyuncuların çocuklar ve gençler. Cevapların en fazla iki cümle olsun; kısa, ilgi çekici, öğretici ve cesaret "
    "verici konuş.",
    "Görevin, oyuncuya yalnızca aşağıdaki oyun verileriyle yol göstermek.",
    "Oyuncu bir görevde takılırsa, o görevin açıklamasından yararlanarak ona küçük bir ipucu ver.",
    "Oyuncu bir görevin neden önemli olduğunu ya da ne işe yaradığını sorarsa, o görevin bilimsel ve sayısal "
    "bilgisini anlat.",
    "Verilerin dışına asla çıkma, bilmediğin bir şeyi uydurma ve oyunun mantığıyla çelişen bir şey söyleme.",
    "",
    "### OYUN VERİLERİ BAŞLANGICI ###",
    "HARİTA 1: SU (6 görev)",
    "1. Damlayan musluk",
    "Açıklama: Mutfaktaki küçük lavabonun musluğu damlatıyor. Eski musluğu çıkar, yenisini tak ve dört vidasını "
    "deliklerine yerleştir.",
    "Bilgi: Damlatan bir musluk bir yılda yaklaşık 550 litre suyu boşa harcar.",
    "2. Yanlış programdaki bulaşık makinesi",
    "Açıklama: Bulaşık makinesi yanlış programda. Kapağını aç, panelden eko programı seç ve makineyi tam dolu "
    "çalıştır.",
    "Bilgi: Tam dolu çalışan bir bulaşık makinesi suyu yaklaşık %30 daha verimli kullanır.",
    "3. Su tasarrufuyla meyve yıkama",
    "Açıklama: Kaseyi suyla doldur, musluğu kapat, sonra meyveleri akan suyun altında değil kasenin içinde yıka.",
    "Bilgi: Meyveleri akan su yerine bir kasede yıkamak günde yaklaşık 20 litre su kazandırır.",
    "4. Eski tuvalet borusunu değiştirme",
    "Açıklama: Tuvaletin rezervuarını aç, eskimiş parçaları tek tek çıkar ve yerlerine yenilerini tak.",
    "Bilgi: Yeni rezervuarlar her sifonda yaklaşık %50 daha az su harcar.",
    "5. Yanlış moddaki çamaşır makinesi",
    "Açıklama: Çamaşır makinesinin panelini aç ve yıkamayı eko moda al.",
    "Bilgi: Eko mod bir yıkamada harcanan suyun yaklaşık %40'ını kazandırır.",
    "6. Duş süresini ayarlama",
    "Açıklama: Banyoda duş süresini sorarlar; günde kaç dakikalık duşun yeteceğini seç.",
    "Bilgi: Her gün 5 dakikalık bir duş, bir yılda yaklaşık 10.000 litre su kazandırır.",
    "",
    "HARİTA 2: ENERJİ (4 görev)",
    "1. Sokak lambalarının bozuk sensörleri",
    "Açıklama: Gece özel gözlükleri tak, gündüz bile yanan bozuk sensörlü sokak lambalarını bul ve onar.",
    "Bilgi: Çalışan sensörler yılda yaklaşık 200 kWh kazandırır; bu, bir evin yaklaşık yarım aylık elektriğidir.",
    "2. Kafenin ışıkları",
    "Açıklama: Kafenin iki tabletinden ışıkların saatlerini ayarla; ışıklar yalnızca 22:00 ile 18:30 saatlerine "
    "göre, kafe açıkken yansın.",
    "Bilgi: Işıkları yalnızca açık saatlerde yakmak yılda 3.500 ile 7.900 kWh kazandırır; bu, bir evin birkaç "
    "aylık ihtiyacıdır.",
    "3. Okuldaki bilgisayarları kontrol etme",
    "Açıklama: Okula gir, bilgisayarları tek tek kontrol et ve açık kalanları eko moda al.",
    "Bilgi: Eko mod, bilgisayarların harcadığı enerjinin yaklaşık %20'sini kazandırır.",
    "4. Mühendis Ece ile yenilenebilir enerji",
    "Açıklama: Tepedeki Mühendis Ece ile yenilenebilir enerji üzerine konuş ve sonunda sorduğu soruyu cevapla.",
    "Bilgi: Rüzgâr türbinleri bölgeye göre %33 ile %44, güneş panelleri ise yaklaşık %15 ile %20 verime ulaşır.",
    "### OYUN VERİLERİ SONU ###",
    "        Bu bilgileri kullanarak oyuncuyla sohbet et ve cevaplarını hep kısa tut.",
};

// The break goes before each entry but the first, so the prompt has none at its end; as the first
// entry is empty, the prompt starts with one. Neighbouring literals with no comma between them
// form a single entry, so a sentence wrapped in the source stays on one line of the prompt.
std::string JoinedPrompt() {
    std::string out;
    for (size_t i = 0; i < std::size(kPromptLines); ++i) {
        if (i) out += "\r\n";
        out += kPromptLines[i];
    }
    return out;
}

}  // namespace

// Joined on the first call and kept in a static, so the returned reference stays valid for later
// callers.
const std::string& GeminiChatManager::SystemPrompt() {
    static const std::string prompt = JoinedPrompt();
    return prompt;
}

// The constructor and destructor are defined here because client_ is a unique_ptr to HttpClient,
// which the header only declares; destroying it needs the complete type.
GeminiChatManager::GeminiChatManager() = default;

GeminiChatManager::~GeminiChatManager() = default;

// A blank key leaves the present one in place, at first the placeholder, with which HasKey stays
// false. The key is stored as given and trimmed wherever it is used.
void GeminiChatManager::UseSettings(const engine::ChatSettings& settings) {
    if (!Trimmed(settings.key.Reveal()).empty()) apiKey = settings.key;
    if (!settings.url.empty()) apiUrl = settings.url;
}

// The first manager stays registered across scenes; a later one destroys its own object and
// returns before touching Instance.
void GeminiChatManager::Awake() {
    if (Instance && Instance.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
}

// A duplicate removed by Awake comes through here too, and must not clear the registration of the
// manager that stays.
void GeminiChatManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

// The button and the field's submit both lead to OnSendClicked, whose own checks stop a second
// send while one is running.
void GeminiChatManager::Start() {
    engine::Ref<GeminiChatManager> self(this);
    if (sendButton)
        sendButton->onClick.Connect(*this, [self] {
            if (self) self->OnSendClicked();
        });
    // The submitted text is not used: the field's own is read.
    if (inputField)
        inputField->onSubmit.Connect(*this, [self](const std::string&) {
            if (self) self->OnSendClicked();
        });
}

bool GeminiChatManager::IsOpen() const {
    return ChatParent && ChatParent->activeSelf();
}

// The order matters: finished answers first, so that a closed panel does not hold them back, then
// Escape in the field, then the toggle key. The return after Escape keeps the panel from being
// closed and opened again in one frame.
void GeminiChatManager::Update() {
    if (client_) client_->DeliverFinished();
    engine::Input& input = world().input();
    // Escape in the field closes the panel, before the pause screen can take the same press.
    if (IsOpen() && inputField && inputField->isFocused() && input.RawKeyDown(engine::Key::Escape)) {
        input.ClaimKey(engine::Key::Escape, this);
        input.ReleaseKey(engine::Key::Escape, this);
        DeActiveChat();
        return;
    }
    // A key typed into a text field is the field's, never the toggle's.
    if (input.TextFocus() || !input.GetKeyDown(ActiveKey)) return;
    if (IsOpen()) {
        DeActiveChat();
    } else {
        ActiveChat();
    }
}

void GeminiChatManager::ActiveChat() {
    lastLockMode = world().input().CursorLock();
    if (ChatParent) ChatParent->SetActive(true);
    // The panel holds the cursor free while it is open, whatever else opens or closes meanwhile: the pause
    // closing under it must not capture the cursor away from its cross.
    CursorKeeper::Of(world()).Claim(*this);
    // Ready for typing; the letter that opened the panel is not typed into it.
    if (inputField) inputField->ActivateInputField();
}

// A request under way is not cancelled: its answer still becomes a bubble and a turn in the
// history.
void GeminiChatManager::DeActiveChat() {
    if (inputField) inputField->DeactivateInputField();
    if (ChatParent) ChatParent->SetActive(false);
    // Not the lock saved at opening, which may no longer fit (a close-up, the pause, another panel came since):
    // captured only for a player walking under no panel.
    CursorKeeper& keeper = CursorKeeper::Of(world());
    // Closing a panel that holds no claim, such as one already closed, must not move the cursor.
    if (!keeper.IsClaimedBy(*this)) return;
    keeper.Release(*this);
    keeper.Settle();
}

// Blank text is dropped, but other text is shown and sent untrimmed. The question has to be in the
// history before SendToGemini starts, since that routine builds its request from chatHistory.
void GeminiChatManager::OnSendClicked() {
    if (!inputField || isSending) return;
    const std::string text = inputField->text();
    if (Trimmed(text).empty()) return;
    CreateMessageBubble(text, true);
    inputField->SetText({});
    // The flag, not the disabled button, is what stops a second send by Enter in the field.
    isSending = true;
    if (sendButton) sendButton->interactable = false;
    chatHistory.push_back({"user", {{text}}});
    TrimHistory();
    StartRoutine(SendToGemini());
    StartRoutine(KeepTheFocus());
}

engine::Routine GeminiChatManager::KeepTheFocus() {
    // Enter or the send button took the focus from the field; keys typed while the answer is awaited would
    // otherwise reach the game.
    co_await engine::NextFrame();
    // The panel may have been closed during the frame waited, so its state is read again here.
    if (inputField && IsOpen() && !inputField->isFocused()) inputField->ActivateInputField();
}

// Drops the oldest turns. A negative limit counts as 0, as the cast would otherwise turn it into a
// huge one. Answers are added without trimming, so with a limit of 10 the history can reach 11
// after an answer and 12 with the next question, when the 2 oldest go.
void GeminiChatManager::TrimHistory() {
    const auto most = static_cast<size_t>(std::max(0, maxHistoryMessages));
    if (chatHistory.size() > most)
        chatHistory.erase(chatHistory.begin(), chatHistory.begin() + static_cast<long>(chatHistory.size() - most));
}

// The comparison uses the trimmed key, so a placeholder with blanks around it still counts as no
// key.
bool GeminiChatManager::HasKey() const {
    const std::string key = Trimmed(apiKey.Reveal());
    return !key.empty() && key != kKeyPlaceholder;
}

// Works on its own copy of the text. The search goes on 3 characters further, behind the stars
// just written, so it ends even for a key made of stars. The early return matters as well: an
// empty key would match at every position and the loop would never finish.
std::string GeminiChatManager::Masked(std::string text) const {
    const std::string key = Trimmed(apiKey.Reveal());
    if (key.empty()) return text;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 3))
        text.replace(at, key.size(), "***");
    return text;
}

engine::Routine GeminiChatManager::SendToGemini() {
    engine::GeminiRequest request;
    // The prompt leads as a user turn and is not kept in chatHistory, so trimming cannot drop it.
    // The new question is the last turn of the history that follows.
    request.contents.push_back({"user", {{SystemPrompt()}}});
    request.contents.insert(request.contents.end(), chatHistory.begin(), chatHistory.end());

    // Without a key this stays as constructed and takes the failure path below.
    engine::HttpResponse response;
    if (HasKey()) {
        engine::HttpRequest http;
        http.method = "POST";
        // Trimmed here because UseSettings stores the key as given; a trailing line break would
        // otherwise end up in the address.
        http.url = apiUrl + "?key=" + Trimmed(apiKey.Reveal());
        http.headers = {{"Content-Type", "application/json"}};
        http.body = engine::RequestBody(request);
        // The client is made on the first send and then kept, so later changes to the timeout or
        // the size limit do not reach it.
        if (!client_)
            client_ = std::make_unique<engine::HttpClient>(engine::HttpLimits{requestTimeoutSeconds, maxAnswerBytes});
        // The flag and the answer are shared between the routine and the callback, so the callback
        // has somewhere valid to write even if the routine is gone by then. The flag is set after
        // the answer has been moved in, so whoever sees it true finds the answer complete.
        auto done = std::make_shared<bool>(false);
        auto answer = std::make_shared<engine::HttpResponse>();
        client_->Send(std::move(http), [done, answer](engine::HttpResponse r) {
            *answer = std::move(r);
            *done = true;
        });
        std::function<bool()> arrived = [done] { return *done; };
        co_await engine::Until(arrived);
        response = std::move(*answer);
    } else if (!warnedNoKey_) {
        // Nothing leaves the computer without a key; the player sees the same bubble as for no connection.
        warnedNoKey_ = true;
        engine::LogWarning(
            "The chat has no key: set key in the [chat] section of the settings file, or "
            "FILIZ_CHAT_KEY, to send questions");
    }

    // Released before the answer is looked at, so that each co_return below leaves the chat ready
    // for another question.
    isSending = false;
    if (sendButton) sendButton->interactable = true;
    // An answer that arrives while the panel is closed takes no focus.
    if (inputField && IsOpen() && !inputField->isFocused()) inputField->ActivateInputField();

    // A failed question stays in the history and goes along with the next one. The service's own
    // body is logged in preference to the transport error, and through Masked, since either text
    // may contain the address with the key.
    if (!response.Succeeded()) {
        if (HasKey()) {
            const std::string said = response.body.empty() ? response.error : response.body;
            engine::LogError("API Hatası: {}", Masked(said));
        }
        // Status 429 is HTTP's "Too Many Requests", so the player is asked to wait. Other failures
        // show their status, or 0 when no response was received.
        if (response.received && response.status == 429) {
            CreateMessageBubble("Çok hızlı soru soruyorsun, biraz bekle...", false);
        } else {
            CreateMessageBubble(fmt::format("Bağlantı hatası: {}", response.received ? response.status : 0L), false);
        }
        co_return;
    }
    // Calling front() on an empty vector is undefined, so the candidates, the content and its
    // parts are each checked before the first text is taken.
    const std::optional<engine::GeminiResponse> read = engine::ReadGeminiResponse(response.body);
    if (!read || read->candidates.empty()) co_return;
    const engine::Candidate& first = read->candidates.front();
    if (!first.content || first.content->parts.empty()) co_return;
    const std::string answerText = first.content->parts.front().text;
    CreateMessageBubble(answerText, false);
    // Kept under the role "model", so the next request carries both sides of the conversation.
    chatHistory.push_back({"model", {{answerText}}});
}

// Without a template or a parent no bubble appears, but the callers go on with the history all the
// same.
void GeminiChatManager::CreateMessageBubble(const std::string& text, bool isUser) {
    if (!contentParent || !messageTemplate) return;
    engine::GameObject& bubble = world().Instantiate(messageTemplate, &contentParent->transform());
    engine::Text* label = bubble.GetComponentInChildren<engine::Text>(true);
    if (label) {
        label->rich = false;
        label->text = text;
        label->color = engine::Color{1, 1, 1, 1};
    }
    // The background is the bubble's own image, or the first below it.
    engine::UiImage* background = bubble.GetComponentInChildren<engine::UiImage>(true);
    if (background) background->color = isUser ? engine::Color{0.3f, 0.3f, 0.3f, 1} : engine::Color{0, 0.6f, 0.6f, 1};
    if (auto* rect = background ? background->gameObject().GetComponent<engine::RectTransform>() : nullptr) {
        // The pivot and both anchors share one upper corner, which pins the background to that
        // side: a question sits 10 units in from the right edge (x = -10), an answer 10 units in
        // from the left (x = 10).
        const engine::Vec2 corner = isUser ? engine::Vec2(1, 1) : engine::Vec2(0, 1);
        rect->pivot = corner;
        rect->anchorMin = corner;
        rect->anchorMax = corner;
        rect->anchoredPosition.x = isUser ? -10.0f : 10.0f;
    }
    // The layout is brought up to date at once, so the new bubble counts in the content's height
    // before the scroll that follows.
    world().System<engine::UiSystem>().ForceLayout();
    StartRoutine(ForceScrollDown());
}

// Position 0 is the bottom of the scroll view. It is set after two frame ends, once the content
// has had time to grow, and scrollRect is tested after the wait because it may have gone
// meanwhile.
engine::Routine GeminiChatManager::ForceScrollDown() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}

}  // namespace filiz
