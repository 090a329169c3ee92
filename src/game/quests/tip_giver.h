#pragma once
// A tip is a hint that a mission shows by itself: an arrow, a highlighted object. Its owner decides how it looks
// and whether it is still wanted; the tip controller decides when it is given.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class ITipGiver {
public:
    virtual ~ITipGiver() = default;

    /// The tip is still wanted; a waiting controller gives up once it reads false.
    [[nodiscard]] virtual bool CanGiveTip() const = 0;
    /// Set by the giver itself or by its mission.
    virtual void SetCanGiveTip(bool canGive) = 0;
    virtual void GiveTip() = 0;
    virtual void CancelTip() = 0;
    [[nodiscard]] virtual engine::GameObject* ReturnMyObject() = 0;
};

/// The questions a component answers by name, each without arguments and with a yes or no: what a tip's
/// condition can wait for.
class FlagMethodList {
public:
    void Add(std::string name, std::function<bool()> fn) { methods_.emplace_back(std::move(name), std::move(fn)); }
    /// The first question of that exact name, or null.
    [[nodiscard]] const std::function<bool()>* Find(std::string_view name) const {
        for (const auto& [n, fn] : methods_)
            if (n == name) return &fn;
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, std::function<bool()>>> methods_;
};

/// A component that a tip's condition may wait on lists its questions here.
class IFlagMethods {
public:
    virtual ~IFlagMethods() = default;
    virtual void ListFlagMethods(FlagMethodList& methods) = 0;
};

/// A giver with nothing to show: it only carries the flag. Showing and withdrawing fail as not made.
class TipBase : public engine::Component, public ITipGiver {
public:
    [[nodiscard]] bool CanGiveTip() const override { return Tip; }
    void SetCanGiveTip(bool canGive) override { Tip = canGive; }
    void GiveTip() override;
    void CancelTip() override;
    [[nodiscard]] engine::GameObject* ReturnMyObject() override { return &gameObject(); }

private:
    bool Tip = false;
};

}  // namespace filiz
