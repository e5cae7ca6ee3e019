// Hints that show beside the places where the player can do something.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

// Shows its hint while the player stands in its trigger, or calls up the button of the elevator that it is a child of.
class sign final : public Component {
public:
    static void describe(Schema<sign>& schema);
    void start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    int c = 1;  // 2 once the elevator has been offered
    std::string elevator = "f";
    Ref<SceneObject> uiobject;  // the hint

private:
    void tag_parent(std::string_view tag) const;
};

// Shows its hint only while the player stands in its trigger and faces a given way.
class carrysign : public Component {
public:
    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("x", &carrysign::x);
        schema.field("y", &carrysign::y);
        schema.field("z", &carrysign::z);
        schema.field("uiobject", &carrysign::uiobject);
        schema.field("pl", &carrysign::pl);
    }
    void start() override { uiobject.deactivate(); }
    void update() override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& /*other*/) override { uiobject.deactivate(); }

    int x = 0, y = 0, z = 0;  // the player's scale that shows the hint; a flat object's z is 1
    Ref<SceneObject> uiobject;
    Ref<SceneObject> pl;  // the player

protected:
    // The scale to match (1) or its mirror image (-1).
    Vec2 facing(float side) const { return {side * float(x), float(y)}; }

private:
    bool faces(const SceneObject& who, float side) const { return z == 1 && same(who.scale, facing(side)); }
};

// The same, and it can be turned round.
class finishersign final : public carrysign {
public:
    static void describe(Schema<finishersign>& schema);

    void left() { object().scale = facing(-1); }
    void right() { object().scale = facing(1); }
};

// Shows its hint until its trigger rests on the ground.
class cantmoveobj final : public Component {
public:
    static void describe(Schema<cantmoveobj>& schema);
    void start() override { uiobject.activate(); }
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& /*other*/) override { uiobject.activate(); }

    Ref<SceneObject> uiobject;
};

// Splashes mud over the screen.
class mudshower final : public Component {
public:
    static void describe(Schema<mudshower>& schema);

    void activatemud() { mud.activate(); }

    Ref<SceneObject> mud;
};

}  // namespace razmgah
