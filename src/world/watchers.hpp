// Components that watch other objects and fire an event while a condition holds.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

// Fires in every frame in which all three objects are active, or in which none is. One that is gone is not active.
template <bool wanted_active>
class ActivityWatcher : public Component {
public:
    static void describe(Schema<ActivityWatcher>& schema);

    void update() override;

    WiredEvent thishappend;
    Ref<SceneObject> a, b, c;
};

using ifactive = ActivityWatcher<true>;
using ifdeactive = ActivityWatcher<false>;

// Fires once, some time after the enemy or the prop on its object has died.
class ondeath final : public Component {
public:
    static void describe(Schema<ondeath>& schema);

    void update() override;
    void on_destroy() override;

    float sec = 4;
    std::string classes = "base";  // what it watches: "base" a melee enemy, "arrow" a ranged one, "obj" a prop
    WiredEvent thishappend;

private:
    bool has_died() const;
    void fire_later();

    bool fired_ = false;
};

}  // namespace razmgah
