// Things that blows and shots can break.
#pragma once

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class AudioSource;
class Image;

class enemyobject : public Component {
public:
    static void describe(Schema<enemyobject>& schema);

    void start() override { health = starthealth; }
    void on_trigger_enter(Collider& other) override;

    void takedamage(int damage);
    // Runs once, however many hits land in the same frame.
    void Die();

    std::string have_parent = "f";  // "t": its death hides the nearest sprite on it or above it
    bool deadbl = false;            // broken
    std::string enemylife = "f";    // "t": counts as a kill; "secret"; "puzzle"; anything else counts for nothing
    std::string type;               // the names of its two counters
    std::string world;
    std::string pzltype;              // a puzzle pot's slot, and once broken its colour index
    std::string pzlmng;               // the puzzle's hint colour
    std::string uiindicator = "f";    // "t": it has a health bar
    std::string OnPlayerTouch = "f";  // "t": the player's touch breaks it
    float starthealth = 100;
    float health = 0;
    Template blooddecal, POISON_PZL, deathobject;
    Ref<Image> healthbar, healthbarbg;
    Ref<AudioSource> hit;
    WiredEvent on_wound;

private:
    void reward();
    void answer_puzzle();
};

}  // namespace razmgah
