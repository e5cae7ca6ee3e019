// A stage with the selected hero on a flat floor, worked through the real HUD.
#pragma once

#include "heroes/hero_combat.hpp"
#include "heroes/hero_movement.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui.hpp"
#include "shell/keys/heroes.hpp"
#include "support/stage.hpp"

namespace razmgah {

class HeroStage : public Stage {
protected:
    // The hero stands at 0, 0 and faces right. `more_objects` are further items of a YAML flow list.
    void stage_hero(int number, const std::string& more_objects = "") {
        save().set(keys::hero, number);
        stage(R"([{use: player}, {use: level_camera},
                  {name: Floor, tag: GR, layer: ground, at: [0, -1], BoxCollider: {size: [200, 2]}},)" +
              more_objects + "]");
        run(1.2);
    }

    void learn(int number, std::initializer_list<int> nodes) {
        for (const int node : nodes) save().set(keys::hero_skill(number, node), true);
    }
    void equip(int stone) { save().set(keys::stone_equipped(stone), true); }

    // Where a finger could press that control now.
    std::optional<Vec2> touch_point(std::string_view name) const {
        for (const ControlInfo& control : engine.ui().controls()) {
            if (control.name == name) return control.touch_point;
        }
        return std::nullopt;
    }
    void hold(std::string_view name, FingerId finger = 1) {
        const auto point = touch_point(name);
        ASSERT_TRUE(point) << name << " cannot be pressed";
        engine.input().finger_down(finger, last_touch_ = *point);
        run_frames(1);
    }
    void release(FingerId finger = 1) {
        engine.input().finger_up(finger, last_touch_);
        run_frames(1);
    }
    void tap(std::string_view name, FingerId finger = 1) {
        hold(name, finger);
        release(finger);
    }

    Hero_Movement& hero() const { return the<Hero_Movement>(); }
    Hero_Combat& combat() const { return the<Hero_Combat>(); }
    Vec2 place() const { return hero().object().world_position(); }

private:
    Vec2 last_touch_;
};

}  // namespace razmgah
