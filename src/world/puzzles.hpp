// The three puzzles: the coloured pots, the turning dial and the letters.
#pragma once

#include <array>

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class BoxCollider;

// Shows a colour and three pots. The pot of that colour solves it.
class puzzle_manager : public Component {
public:
    using Choices = std::array<Ref<SceneObject>, 3>;

    static void describe(Schema<puzzle_manager>& schema);

    void start() override;

    void ONdone();
    // The colour index in slot "0", "1" or "2", as a text. Any other text comes back as it is.
    std::string colour_in(const std::string& slot) const;
    bool is_hinted(std::string_view colour_index) const;

    Choices hints;                 // blue, green, red
    std::string a;                 // the hinted colour: "b", "g" or "r"
    std::array<Choices, 3> pots;   // by slot, then by colour index: red, blue, green
    std::array<int, 3> colours{};  // the colour index in each slot
    WiredEvent thishappend;

private:
    void draw_hint();
    void deal_pots();
};

// A plate that turns something for as long as the player stands on it.
class onenterchangepos : public Component {
public:
    static void describe(Schema<onenterchangepos>& schema);

    void start() override;
    void update() override;
    void on_trigger_stay(Collider& other) override;

    // Ends the turning for good.
    void MatchUp();

    Ref<BoxCollider> boxy;  // the plate's trigger
    float holder = 0;       // the angle in the last frame, from 0 up to 360
    Ref<SceneObject> obj;   // what turns
    Ref<SceneObject> obj1;  // shown while the angle is from MN to MX
    float MN = 0;
    float MX = 0;
    std::string A;  // the tag of whoever turns it
};

// Once all letters are found it fires in every frame, a second late, until its object is hidden.
class lettermanager : public Component {
public:
    static void describe(Schema<lettermanager>& schema);

    void update() override;

    WiredEvent thishappend;
};

}  // namespace razmgah
