/*
 * Turns the description of a state machine into a Machine whose parts refer to each other by
 * index. Parameters are gathered first, then the names of all states, and then each state's clip,
 * settings and transitions, because conditions look up parameters and transitions look up states.
 * A machine can also be made from one clip alone, through the same set_clip that parsed states
 * use.
 */
#include "platform/animation/machine.hpp"

#include "platform/animation/animations.hpp"

namespace razmgah {
namespace {

using Test = Machine::Condition::Test;

// "end", "NAME", "not NAME", "NAME > 1" or "NAME < 1".
Machine::Condition parse_condition(const Machine& machine, const std::vector<Node>& words, const Node& place) {
    const auto parameter = [&](const Node& name) { return name.index_in(machine.parameters, "trigger or value"); };
    // "end" is tested before the parameters, so on its own it means the end of the clip even if a
    // parameter has that name.
    if (words.size() == 1 && words[0].text() == "end") return {Test::clip_ended};
    if (words.size() == 1) return {Test::set, parameter(words[0])};
    if (words.size() == 2 && words[0].text() == "not") return {Test::clear, parameter(words[1])};
    if (words.size() != 3) place.fail("expected a condition such as \"jump\", \"not dead\" or \"speed > 1\"");
    // choice() gives the position in the list, so 0 is ">". "speed > 1" becomes the test `above`,
    // the index of speed and the limit 1.
    const Test test = words[1].choice("comparison", {">", "<"}) == 0 ? Test::above : Test::below;
    return {test, parameter(words[0]), words[2].number()};
}

std::vector<Machine::Transition> parse_transitions(const Machine& machine, const Node& transitions) {
    std::vector<Machine::Transition> parsed;
    for (const auto& [when, target] : transitions.entries()) {
        // Starts with one open clause, and each "and" opens another: "jump and speed > 1" gives
        // [jump] and [speed, >, 1]. A trailing "and" leaves an empty clause, which parse_condition
        // refuses.
        std::vector<std::vector<Node>> clauses(1);
        for (const std::string_view word : split(when.text(), ' ')) {
            if (word == "and") {
                clauses.emplace_back();
            } else {
                clauses.back().push_back(when.with_text(std::string(word)));
            }
        }
        Machine::Transition& transition = parsed.emplace_back();
        // Needs the names of all states to be in the machine already.
        transition.to = target.index_in(machine.states, "state");
        for (const auto& words : clauses) {
            const auto& condition = transition.conditions.emplace_back(parse_condition(machine, words, when));
            // One condition that asks for a trigger to be set is enough. "not jump" or a plain
            // flag does not mark the transition.
            transition.takes_trigger |=
                condition.test == Test::set && machine.parameters[condition.parameter].is_trigger;
        }
    }
    return parsed;
}

// The clip has to be stored first: the state's own tracks are read with its ease and loop length,
// so they run in step with it.
void set_clip(Machine::State& state, std::shared_ptr<const Clip> clip, const Node& own) {
    state.clip = std::move(clip);
    state.tracks = Track::parse_all(own["tracks"], state.clip->ease, state.clip->loop_length());
    state.tracks.insert(state.tracks.begin(), state.clip->tracks.begin(), state.clip->tracks.end());
    state.events = ClipEvent::parse_all(own["events"]);
    state.events.insert(state.events.begin(), state.clip->events.begin(), state.clip->events.end());
    // The sort is stable and the clip's events were put in front, so at equal times they stay
    // ahead of the state's own. Clip events at 0.2 and 0.5 with an own event at 0.2 give clip,
    // own, clip.
    std::ranges::stable_sort(state.events, {}, &ClipEvent::time);
    for (const ClipEvent& event : state.events) {
        // An event exactly at the clip's length is accepted.
        if (event.time > state.clip->length) event.actions.fail("this event lies after the end of its clip");
    }
}

void parse_state(Machine& machine, Machine::State& state, const Node& node) {
    node.allow_keys({"clip", "speed", "speed_by", "fade", "hold", "final", "clear", "tracks", "events", "go"});
    state.speed = node.number_or("speed", state.speed);
    if (node["speed_by"]) state.speed_parameter = node["speed_by"].index_in(machine.parameters, "number");
    state.fade = node.number_or("fade", state.fade);
    state.hold = node.number_or("hold", state.hold);
    state.is_final = node["final"] && node["final"].flag();
    for (const Node& trigger : node["clear"].items()) {
        state.clears.push_back(trigger.index_in(machine.parameters, "trigger"));
    }
    state.transitions = parse_transitions(machine, node["go"]);
}

}  // namespace

Machine Machine::parse(const Node& node, Animations& library) {
    node.allow_keys({"extends", "replace", "triggers", "flags", "numbers", "any", "states"});
    Machine machine;
    // The position in this list is the index that conditions, speed_by and clear keep, with
    // triggers first, then flags, then numbers.
    for (const Node& name : node["triggers"].items()) machine.parameters.push_back({name.text(), true});
    for (const Node& name : node["flags"].items()) machine.parameters.push_back({name.text()});
    for (const auto& [name, initial] : node["numbers"].entries()) {
        machine.parameters.push_back({name.text(), false, initial.number()});
    }

    const auto& states = node.required("states").entries();
    if (states.empty()) node.fail("a machine needs a state");
    // All names go in before any state is read, so a transition may lead to a state further down.
    // The list does not grow after this, so references into it stay valid.
    for (const auto& entry : states) machine.states.push_back({entry.key.text()});
    for (std::size_t i = 0; i < states.size(); ++i) {
        const Node& state = states[i].value;
        const Node& clip = state.required("clip");
        // A state whose clip is given by name can have it swapped: if `replace` maps run to limp,
        // a state with the clip run plays limp. A clip written out in place is left alone.
        const bool replaced = clip.is_text() && node["replace"][clip.text()];
        set_clip(machine.states[i], library.clip(replaced ? node["replace"][clip.text()] : clip), state);
        parse_state(machine, machine.states[i], state);
    }
    machine.from_any_state = parse_transitions(machine, node["any"]);
    return machine;
}

// The single state has no name, no parameters to test and no transitions, and keeps the default
// speed and fade.
Machine Machine::of_one_clip(std::shared_ptr<const Clip> clip) {
    Machine machine;
    set_clip(machine.states.emplace_back(), std::move(clip), {});
    return machine;
}

// If a name occurs twice, the first one is found.
std::optional<std::size_t> Machine::find_parameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return std::size_t(found - parameters.begin());
}

}  // namespace razmgah
