// The shots of the player's side.
#pragma once

#include "platform/content/template.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

// Hands its damage to whatever its trigger touches.
class bullet : public Component {
public:
    static void describe(Schema<bullet>& schema);

    void start() override;
    void on_trigger_enter(Collider& other) override;

    std::string PrefsName = "N";  // its kind; the heroes' kinds have a damage of their own
    std::string notdestroy =
        "f";  // "f" ends at the next contact, "t" passes two first, "n" is an arrow that has struck
    int damage = 50;
    int a = 0;  // contacts passed
    Template impactEffect;
    Template impactEffect2;  // of an arrow in an enemy, a shield or a prop

private:
    // False if the object is nothing that shots act on.
    bool strike(const SceneObject& target) const;
    void end_with(Template effect);
};

// A mine that the fighter lays. It hurts no one: a guard that walks into it is stopped and blinded for a while, and
// it is gone a second later. Nothing else sets it off.
class mine : public Component {
public:
    static void describe(Schema<mine>& schema);

    void on_trigger_enter(Collider& other) override;

    Template Mine_effect;  // shown where it goes off

private:
    bool spent_ = false;
};

// Mirrors a beam or a cloud, which is made unturned, to point the way that the player faces.
class FaceLikePlayer : public Component {
public:
    void start() override;
};

}  // namespace razmgah
