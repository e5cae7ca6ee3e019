// A stage with a level's services and a bare player, who goes wherever the test puts him.
#pragma once

#include "platform/input/input.hpp"
#include "platform/ui/text.hpp"
#include "support/stage.hpp"

namespace razmgah {

class ServicesStage : public Stage {
protected:
    // `more_objects` are further items of a YAML flow list. The player starts at 1, 0.
    void stage_level(const std::string& more_objects = "", const std::string& scene_name = "stage") {
        stage(R"([{use: level_services, with: {start: [1, 0]}},
                  {name: Player, tag: Player, layer: hero, Rigidbody: {gravity_scale: 0}, BoxCollider: {},
                   playerpose: {}},)" +
                  more_objects + "]",
              scene_name);
    }

    void move_player(float x) {
        object("Player").position = {x, 0};
        run(0.1);
    }

    void press_back() {
        engine.input().key_down(Scancode::escape);
        run_frames(5);
        engine.input().key_up(Scancode::escape);
        run_frames(2);
    }
};

}  // namespace razmgah
