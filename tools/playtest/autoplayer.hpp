// A simple player. It may look at the scene, but it works nothing except the controls on the screen.
#pragma once

#include <functional>

#include "hands.hpp"
#include "route.hpp"

namespace razmgah {
class Button;
class CharacterController2D;
class Hero_Movement;
class Rigidbody;
class playermovement;
}  // namespace razmgah

namespace razmgah::playtest {

class Autoplayer {
public:
    Autoplayer(Engine& engine, Hands& hands);

    // Once before each frame.
    void act();
    // How long it has played, how often it died and where it is.
    std::string report() const;

private:
    using Wanted = std::function<bool(const Button&)>;

    // What a panel asks of it now.
    struct PanelChoice {
        const Button* button = nullptr;  // to be tapped
        bool shown = false;              // whether any of the panels' buttons shows, due or not
        bool holds_play = false;         // whether one shows that the fighter stands still for
    };

    // Fingers
    const ControlInfo* find_control(const Wanted& wanted) const;
    // A finger stays down for as long as this is called in every frame, so one call is a tap.
    bool press(const Wanted& wanted);
    bool tap(const Wanted& wanted);
    bool tap_input(std::string_view input_name);
    void lift_unused_fingers();
    void steer(float direction);
    void steer_to(float x);

    // Deciding
    bool answer_panel();
    PanelChoice choose_panel_button() const;
    void play();
    void look_around();
    void choose_foe();
    bool fight();
    bool defend();
    void strike(float distance_to_foe);
    bool wants_heavy_blow() const;
    bool work_machines();
    bool push_weight();
    bool break_what_blocks();
    bool ride_updraft();
    const Spot* lever_to_pull() const;
    void travel();
    void go_to(const Spot& step);
    void free_itself();
    void walk_the_level(bool grounded);
    bool use_hold_moves();
    bool can_push(const SceneObject* load, float way) const;
    void step_off_ladder();
    bool sneak();
    bool fighter_fights();

    // The player's body, whichever kind it is.
    Rigidbody* body() const;
    CharacterController2D* mover() const;
    SceneObject& figure() const;

    Legs legs() const;
    float reach() const;
    Vec2 feet() const;
    double now() const;

    Engine& engine_;
    Hands& hands_;
    std::vector<ControlInfo> controls_;
    std::vector<std::string> down_, wanted_down_;
    float direction_ = 0;

    Ref<Hero_Movement> hero_;
    Ref<playermovement> fighter_;
    std::optional<Routes> routes_;
    std::optional<Spot> landing_;  // where the way leads next; a jump is steered to it
    Ref<SceneObject> foe_;
    double looked_at_ = 0;
    double moved_at_ = 0;
    double tapped_panel_at_ = 0;
    double panel_up_at_ = 0;
    Vec2 last_feet_;
    std::string held_move_;  // the hold button under its finger
    bool climbed_ = false;   // whether that is a ladder's
    double hold_began_at_ = 0;
    std::string given_up_hold_;
    double hold_rest_ends_ = 0;
    Ref<SceneObject> stalked_;  // the guard it has laid a mine for
    float mine_x_ = 0;          // and where

    double began_at_;
    bool alive_ = false;
    int deaths_ = 0;
};

}  // namespace razmgah::playtest
