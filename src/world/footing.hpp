// What throws the player up, and what fetches him out of a pit.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

// Throws a player who is in its trigger, and not already on the way up, into the air.
class Springboard final : public Component {
public:
    static void describe(Schema<Springboard>& schema);
    void on_trigger_stay(Collider& other) override;

    float height = 5;  // of the throw
    WiredEvent on_bounce;
};

// A column of rising air. It lifts a player who is in its trigger, who then bobs at its top.
class Updraft final : public Component {
public:
    static void describe(Schema<Updraft>& schema);
    void on_trigger_stay(Collider& other) override;

    float speed = 6.5F;  // of the rise
};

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
