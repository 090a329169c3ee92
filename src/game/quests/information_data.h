#pragma once
// The texts that a quest card and an information card show. Quests carry them, and so do the garden's animal
// facts; a panel asks for fresh texts just before it makes a card and lets go when the card is removed.
#include <cstdint>
#include <string>

namespace filiz {

class IInformationData {
public:
    virtual ~IInformationData() = default;

    /// Heading and body of a quest card.
    [[nodiscard]] virtual const std::string& Title() const = 0;
    [[nodiscard]] virtual const std::string& Description() const = 0;
    /// Heading and body of an information card.
    [[nodiscard]] virtual const std::string& InfoTitle() const = 0;
    [[nodiscard]] virtual const std::string& InfoDescription() const = 0;
    /// A reward value that nothing reads.
    [[nodiscard]] virtual int32_t Reward() const = 0;
    /// Fetches the texts in the current locale; a panel calls it just before it reads them for a new card.
    virtual void SubscribeLocolizedChange() = 0;
    /// Called by a panel when it removes that card.
    virtual void UnsubscribeLocalizedChange() = 0;
};

}  // namespace filiz
