/*
 * Plays a state machine by moving bound tracks and a rig, once per frame in late_update(). Content
 * is read into a Playback, which ties each state's tracks and events to real objects; a single
 * clip is wrapped in a machine of one state, so both take the same path. Each frame first follows
 * at most one transition, then advances the current clip and fires the events it has passed. Every
 * change of state goes through enter(), which undoes the old state's tracks before the new ones
 * take hold.
 */
#include "platform/animation/animator.hpp"

#include <utility>

#include "platform/animation/animations.hpp"
#include "platform/animation/bound_track.hpp"
#include "platform/animation/rig.hpp"
#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/scene/schema.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

// A machine connected to one object, and how far it has come.
struct Animator::Playback {
    // Lies at the same index in `states` as its state does in the machine.
    struct BoundState {
        std::vector<BoundTrack> tracks;
        std::vector<WiredEvent> events;
    };

    // Each BoundTrack points to a Track inside the machine, so the playback shares ownership of
    // the machine for as long as it lives.
    Playback(std::shared_ptr<const Machine> source, const Binding& binding) : machine(std::move(source)) {
        for (const Machine::State& state : machine->states) {
            BoundState& bound = states.emplace_back();
            for (const Track& track : state.tracks) bound.tracks.emplace_back(track, binding);
            for (const ClipEvent& event : state.events) read(event.actions, bound.events.emplace_back(), binding);
        }
        reset_values();
    }

    // Values lie in the order of the machine's parameters, as conditions and set_number() reach
    // them by index. Flags and triggers are numbers too, with 0 for clear.
    void reset_values() {
        values.clear();
        for (const Machine::Parameter& parameter : machine->parameters) values.push_back(parameter.initial);
    }

    const Machine::State& state() const { return machine->states[current]; }

    bool holds(const Machine::Condition& condition) const {
        using Test = Machine::Condition::Test;
        switch (condition.test) {
            case Test::set: return values[condition.parameter] != 0;
            case Test::clear: return values[condition.parameter] == 0;
            case Test::above: return values[condition.parameter] > condition.limit;
            case Test::below: return values[condition.parameter] < condition.limit;
            // For a looping clip this stays true from the end of the first lap until a state is
            // entered again.
            case Test::clip_ended: return ended;
        }
        return false;
    }

    const Machine::Transition* first_open(const std::vector<Machine::Transition>& transitions, bool from_any) const {
        for (const Machine::Transition& transition : transitions) {
            // A lasting condition would otherwise start its state again in every frame.
            if (from_any && transition.to == current && !transition.takes_trigger) continue;
            // The order of the list is the priority. A transition without conditions is open at
            // once, as all_of() is true for an empty list.
            if (std::ranges::all_of(transition.conditions, [&](auto& each) { return holds(each); })) return &transition;
        }
        return nullptr;
    }

    // Puts back what the tracks remembered when the state was entered. The flag makes a second
    // call do nothing, and keeps a state that was never entered from writing values it has not
    // remembered.
    void leave() {
        if (!std::exchange(entered, false)) return;
        for (BoundTrack& track : states[current].tracks) track.restore();
    }

    std::shared_ptr<const Machine> machine;
    std::vector<BoundState> states;
    std::vector<float> values;
    std::size_t current = 0;
    std::size_t next_event = 0;
    float time = 0;
    bool ended = false;  // the clip has played through at least once
    bool entered = false;
};

void read(const Node& node, TriggerName& name, const Binding& binding) {
    const Names known = binding.engine().animations().triggers();
    // The name is checked against the triggers of all named machines, not just this animator's,
    // since the machine may be changed later.
    if (std::ranges::find(known, node.text()) == known.end()) node.fail_unknown("trigger", known);
    name.assign(node.text());
}

void read(const Node& node, Animator::Source& source, const Binding& binding) {
    source.playback = std::make_shared<Animator::Playback>(binding.engine().animations().machine(node), binding);
}

void read(const Node& node, Animator::OneClip& source, const Binding& binding) {
    auto machine = std::make_shared<Machine>(Machine::of_one_clip(binding.engine().animations().clip(node)));
    source.playback = std::make_shared<Animator::Playback>(std::move(machine), binding);
}

void Animator::describe(Schema<Animator>& schema) {
    // Both this field and `clip` fill source_, so an animator has one playback at a time. The type
    // Source picks the read() that expects a machine.
    schema.field_at<Source>("machine", [](Animator& self) -> Source* { return &self.source_; });
    schema.field("clip", &Animator::source_);
    schema.field("speed", &Animator::speed);
    schema.field("offset", &Animator::offset);
    schema.field("real_time", &Animator::real_time);
    schema.field("state", &Animator::state);
    schema.operation("set_trigger", &Animator::wired_trigger);
    schema.operation("restart", &Animator::restart);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::start() {
    rig_ = object().get_in_children<Rig>();
    if (source_.playback) enter(*source_.playback, 0, 0);
}

void Animator::on_enable() {
    if (std::exchange(was_put_away_, false)) restart();
}

void Animator::on_disable() {
    // Tells an object that was put away from an animator that was merely disabled: the first
    // restarts in on_enable(), the second goes on where it stopped.
    was_put_away_ = !object().active();
}

void Animator::restart() {
    if (!source_.playback) return;
    source_.playback->reset_values();
    enter(*source_.playback, 0, 0);
}

void Animator::play(std::string_view state_name) {
    if (!source_.playback) return;
    const auto& states = source_.playback->machine->states;
    for (std::size_t index = 0; index < states.size(); ++index) {
        // The first state of that name is taken, even if it is the current one, which then starts
        // again. Parameters keep their values.
        if (states[index].name == state_name) return enter(*source_.playback, index, states[index].fade);
    }
}

void Animator::use_machine(const std::string& name) {
    // The old tracks must be undone first. Otherwise the new playback would remember animated
    // values as the resting ones and later restore those.
    if (source_.playback) source_.playback->leave();
    read(Node(name), static_cast<Source&>(source_), {object()});
    restart();
}

void Animator::set_number(std::string_view name, float value) {
    if (!source_.playback) return;
    if (const auto index = source_.playback->machine->find_parameter(name)) source_.playback->values[*index] = value;
}

void Animator::late_update() {
    // An event may change the machine; this one has to live until the frame's work is done.
    const std::shared_ptr<Playback> playback = source_.playback;
    if (!playback) return;
    if (!playback->entered) enter(*playback, 0, 0);
    follow_transitions(*playback);
    advance(*playback, real_time ? clock().real_delta() : clock().delta());
}

void Animator::follow_transitions(Playback& playback) {
    const Machine::State& current = playback.state();
    // Runs in every frame before any condition is tested, so a trigger listed here cannot open a
    // transition out of this state.
    for (const std::size_t trigger : current.clears) playback.values[trigger] = 0;

    // Holds back only the transitions from any state. With a hold of 0.5, at 0.3 seconds the
    // state's own transitions can still open.
    const bool held = current.is_final || playback.time < current.hold;
    const auto* transition = held ? nullptr : playback.first_open(playback.machine->from_any_state, true);
    if (!transition) transition = playback.first_open(current.transitions, false);
    if (!transition) return;

    for (const Machine::Condition& condition : transition->conditions) {
        const bool is_set = condition.test == Machine::Condition::Test::set;
        // Only the triggers that this transition asked for are used up. Flags, numbers and other
        // triggers stay as they are.
        if (is_set && playback.machine->parameters[condition.parameter].is_trigger)
            playback.values[condition.parameter] = 0;
    }
    enter(playback, transition->to, playback.machine->states[transition->to].fade);
}

void Animator::enter(Playback& playback, std::size_t index, float fade) {
    const bool is_first = !playback.entered;
    playback.leave();
    playback.current = index;
    playback.entered = true;
    playback.ended = false;
    playback.next_event = 0;

    const Machine::State& next = playback.state();
    // Only a playback's first entry uses the offset, cut to the clip's length: an offset of 3 in a
    // clip of 2 seconds starts at 2.
    playback.time = is_first ? std::min(offset, next.clip->length) : 0;
    state = next.name;
    // All tracks remember before any is applied, so that two tracks on one target both remember
    // its resting value.
    for (BoundTrack& track : playback.states[index].tracks) track.remember();
    for (BoundTrack& track : playback.states[index].tracks) track.apply(playback.time);
    if (rig_ && next.clip->skeleton) {
        rig_->play(next.clip, fade);
        rig_->advance_to(playback.time, 0);
    }
}

void Animator::advance(Playback& playback, float elapsed) {
    const Machine::State& current = playback.state();
    const Clip& clip = *current.clip;
    Playback::BoundState& bound = playback.states[playback.current];
    // A finished clip no longer writes to its targets, so other code may move them while the state
    // lasts.
    if (playback.ended && !clip.loop) return;

    const auto fire_events_until = [&](float time) {
        // An event may enter another state, switch the object off or destroy it, and the remaining
        // events are then dropped. The index is raised before fire(), so that a reset by enter()
        // is not counted up afterwards. The small margin lets an event fire when rounding leaves
        // the time just short of it.
        while (&playback.state() == &current && playback.next_event < current.events.size() &&
               current.events[playback.next_event].time <= time + 1e-4F && object().active() && !doomed()) {
            bound.events[playback.next_event++].fire();
        }
    };

    const float rate =
        speed * current.speed * (current.speed_parameter ? playback.values[*current.speed_parameter] : 1);
    // The factors multiply: 1 * 2 * 0.5 runs at normal speed. A negative rate counts as 0, so a
    // clip can stand still but not run backwards.
    playback.time += elapsed * std::max(rate, 0.0F);
    if (playback.time >= clip.length) {
        playback.ended = true;
        if (clip.loop) {
            // The rest of the old lap's events must fire before the index returns to the first
            // one. In a clip of 2 seconds, a step from 1.9 to 2.2 fires those up to 2, then those
            // up to 0.2.
            fire_events_until(clip.length);
            playback.next_event = 0;
        }
        playback.time = clip.loop ? std::fmod(playback.time, clip.length) : clip.length;
    }
    // Tracks and rig move before the events fire, so an event finds them where they belong at this
    // time.
    for (BoundTrack& track : bound.tracks) track.apply(playback.time);
    if (rig_ && clip.skeleton) rig_->advance_to(playback.time, elapsed);
    fire_events_until(playback.time);
}

}  // namespace razmgah
