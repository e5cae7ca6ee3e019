// An animation state machine as its file describes it; an Animator runs one.
#pragma once

#include <optional>

#include "platform/animation/clip.hpp"

namespace razmgah {

class Animations;

struct Machine {
    // Triggers and flags are kept as the numbers 0 and 1.
    struct Parameter {
        std::string name;
        bool is_trigger = false;
        float initial = 0;
    };
    struct Condition {
        enum class Test { set, clear, above, below, clip_ended };

        Test test;
        std::size_t parameter = 0;
        float limit = 0;
    };
    struct Transition {
        std::vector<Condition> conditions;
        std::size_t to = 0;
        bool takes_trigger = false;
    };
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
        std::vector<Track> tracks;      // the clip's and the state's own
        std::vector<ClipEvent> events;  // likewise, in order of time
        std::vector<Transition> transitions;
        std::vector<std::size_t> clears;  // triggers that are dropped for as long as the state lasts
        float speed = 1;
        std::optional<std::size_t> speed_parameter;
        float fade = 0.08F;  // seconds over which the previous pose blends into this one
        float hold = 0;      // the clip time up to which the transitions from any state wait
        bool is_final = false;
    };

    // `node` has had its `extends` worked out.
    static Machine parse(const Node& node, Animations& library);
    static Machine of_one_clip(std::shared_ptr<const Clip> clip);

    std::optional<std::size_t> find_parameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;  // it starts in the first
    std::vector<Transition> from_any_state;
};

}  // namespace razmgah
