#pragma once
// The card of one of the garden's animals: its name and a true fact about it, each from a localized entry. The
// information panel subscribes just before it makes the card and lets go when it removes it, so an open card
// follows a change of language.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/locale/localization.h"
#include "game/quests/information_data.h"

namespace filiz {

class AnimalInfoISO final : public IInformationData {
public:
    engine::LocalizedString localizedAnimalName;
    /// The name in the current locale; the value set here shows until the first change notice arrives.
    std::string AnimalName;
    engine::LocalizedString localizedAnimalDescription;
    std::string AnimalDescription;

    AnimalInfoISO() = default;
    /// An animal whose texts are "<prefix>.name" and "<prefix>.fact".
    static std::unique_ptr<AnimalInfoISO> FromKeys(std::string_view prefix);
    AnimalInfoISO(const AnimalInfoISO&) = delete;
    AnimalInfoISO& operator=(const AnimalInfoISO&) = delete;

    [[nodiscard]] const std::string& InfoTitle() const override { return AnimalName; }
    [[nodiscard]] const std::string& InfoDescription() const override { return AnimalDescription; }
    /// Nothing reads a quest heading, body or reward from an animal; the heading and body repeat the card's.
    [[nodiscard]] const std::string& Title() const override { return AnimalName; }
    [[nodiscard]] const std::string& Description() const override { return AnimalDescription; }
    [[nodiscard]] int32_t Reward() const override { return 0; }
    /// Starts following both entries; the texts arrive at once and again on each change of language.
    void SubscribeLocolizedChange() override;
    void UnsubscribeLocalizedChange() override;

private:
    void ChangeAnimalNameLanguage(const std::string& text) { AnimalName = text; }
    void ChangeAnimalDescriptionLanguage(const std::string& text) { AnimalDescription = text; }

    engine::Connection nameChange_;
    engine::Connection descriptionChange_;
};

}  // namespace filiz
