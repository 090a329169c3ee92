/*
 * Fills an animal's card from localized entries. FromKeys sets just the keys, so the name and
 * description stay empty until SubscribeLocolizedChange connects them.
 */
#include "game/garden/animals/animal_info_iso.h"

#include <string>

namespace filiz {

std::unique_ptr<AnimalInfoISO> AnimalInfoISO::FromKeys(std::string_view prefix) {
    auto info = std::make_unique<AnimalInfoISO>();
    const std::string base(prefix);
    info->localizedAnimalName = engine::LocalizedString(base + ".name");
    info->localizedAnimalDescription = engine::LocalizedString(base + ".fact");
    return info;
}

// The callbacks capture this card, so the connections are kept as members and must not outlive it.
void AnimalInfoISO::SubscribeLocolizedChange() {
    // An entry without a key would deliver an empty text over the value set by hand.
    if (!localizedAnimalName.IsEmpty())
        nameChange_ =
            localizedAnimalName.Subscribe([this](const std::string& text) { ChangeAnimalNameLanguage(text); });
    if (!localizedAnimalDescription.IsEmpty())
        descriptionChange_ = localizedAnimalDescription.Subscribe(
            [this](const std::string& text) { ChangeAnimalDescriptionLanguage(text); });
}

// Replacing the connections with empty ones ends the following; the last texts received stay in
// the card.
void AnimalInfoISO::UnsubscribeLocalizedChange() {
    nameChange_ = {};
    descriptionChange_ = {};
}

}  // namespace filiz
