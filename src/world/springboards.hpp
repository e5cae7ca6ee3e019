// What throws or lifts the player up.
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

}  // namespace razmgah
