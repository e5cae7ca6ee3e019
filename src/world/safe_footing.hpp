// What fetches the player out of a pit.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

// Sits on the Terrain, and remembers where the player last stood well clear of its edges and of traps.
class SafeFooting final : public Component {
public:
    static void describe(Schema<SafeFooting>& schema);
    void fixed_update() override;

    // Puts the player there. Of several calls for one fall, only the first counts.
    void bring_back();

    Vec2 place;
    WiredEvent on_return;

private:
    bool is_safe(Vec2 feet) const;
};

}  // namespace razmgah
