// Components that fire an event, or take objects away, after a while.
#pragma once

#include "world/contact_events.hpp"

namespace razmgah {

class Image;

// Fires in every frame.
class disableOnPressure final : public Component {
public:
    static void describe(Schema<disableOnPressure>& schema);
    void update() override { thishappend.fire(); }

    WiredEvent thishappend;
};

// Echoes every frame in which it runs, `sec` later. To fire once, let the event hide its object.
class DoEvent final : public DelayedEvent {
public:
    static void describe(Schema<DoEvent>& schema);
    void update() override { fire_later(); }
};

// A progress bar that fires once, a little after it has been filled.
class adad final : public Component {
public:
    static void describe(Schema<adad>& schema);
    void update() override;

    Ref<Image> enemyend;  // the bar
    float adds = 0;       // the progress, from 0 to 1
    WiredEvent thishappend;
};

// Shows another object when it is destroyed.
class Ondestroy final : public Component {
public:
    static void describe(Schema<Ondestroy>& schema);
    void on_destroy() override { tick1.activate(); }

    Ref<SceneObject> tick1;  // what it shows
};

// Hides an object after a while, and keeps it hidden.
class disable final : public Component {
public:
    static void describe(Schema<disable>& schema);
    void update() override { hide_later(); }

    std::string bldeffect = "f";  // "t" for a blood splash, which is hidden twice
    float sec = 4;
    Ref<SceneObject> a;  // what it hides

private:
    TimedRoutine hide_later();
};

// The same for several objects.
class disablelist final : public Component {
public:
    static void describe(Schema<disablelist>& schema);
    void update() override;

    float sec = 4;
    std::vector<Ref<SceneObject>> a;
};

// Destroys its object a while after it starts.
class destroys final : public Component {
public:
    static void describe(Schema<destroys>& schema);
    void start() override { object().destroy_after(destroyTime); }

    float destroyTime = 2;
};

// Lets its children go, where they stand.
class detach final : public Component {
public:
    void start() override;
};

// Moves its object onto its parent.
class Z_CHECK final : public Component {
public:
    void start() override { object().position = {}; }
};

}  // namespace razmgah
