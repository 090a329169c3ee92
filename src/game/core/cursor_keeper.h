#pragma once
// Who may have the cursor. A panel that frees the cursor claims it while it is open; when a panel closes, the
// cursor is captured again only if the player is walking under no other panel, rather than put back to whatever
// it was when that panel opened, which may no longer fit (the menu, a close-up, another panel still open).
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/world_system.h"

namespace engine {
class World;
}

namespace filiz {

class CursorKeeper : public engine::WorldSystem {
public:
    /// The scene in which the cursor is always free.
    static constexpr const char* kMenuScene = "MainMenu";

    explicit CursorKeeper(engine::World& world) : engine::WorldSystem(world) {}
    /// The world's keeper, made on first use.
    static CursorKeeper& Of(engine::World& world);

    /// A panel opens: the cursor is freed and stays free while the claim is held. Claiming twice is one claim.
    void Claim(const engine::Object& owner);
    /// A panel closes; the cursor is not touched until `Settle`. A destroyed owner's claim lapses by itself.
    void Release(const engine::Object& owner);
    [[nodiscard]] bool IsClaimed() const;
    [[nodiscard]] bool IsClaimedBy(const engine::Object& owner) const;

    /// The cursor should be captured: no claim is held, the active scene is a level, the player is walking
    /// (active, its controller enabled and not frozen) and the device is not a touch device.
    [[nodiscard]] bool ShouldCapture() const;
    /// Captures the cursor when `ShouldCapture`, frees and shows it otherwise.
    void Settle();

private:
    std::vector<engine::ObjectId> claims_;
};

}  // namespace filiz
