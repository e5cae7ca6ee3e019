// Runs an animation state machine, or a single clip, on its object and on the Rig below it.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class Rig;
struct Machine;

// A text that content must set to a trigger of some machine.
struct TriggerName : std::string {
    using std::string::string;
};
void read(const Node& node, TriggerName& name, const Binding& binding);

// Disabling it freezes the pose. Activating its object again starts it from the beginning.
class Animator final : public Component {
public:
    static void describe(Schema<Animator>& schema);
    Animator();
    ~Animator() override;

    void start() override;
    void on_enable() override;
    void on_disable() override;
    void late_update() override;

    // A trigger stays set until a transition takes it. Names that the machine lacks are ignored.
    void set_trigger(std::string_view name) { set_number(name, 1); }
    void reset_trigger(std::string_view name) { set_number(name, 0); }
    void set_flag(std::string_view name, bool value) { set_number(name, value ? 1 : 0); }
    void set_number(std::string_view name, float value);

    bool in_state(std::string_view name) const { return state == name; }
    // Back to the first state, with every trigger and value as it was at the start.
    void restart();
    // Goes straight to the state of that name, as a transition would; a name that the machine lacks is ignored.
    void play(std::string_view state_name);
    // Changes to another machine, such as a character's override set, and restarts.
    void use_machine(const std::string& name);

    float speed = 1;
    float offset = 0;        // seconds into the first clip at which it starts
    bool real_time = false;  // goes on during a pause
    std::string state;       // the name of the current state, for reading

private:
    struct Playback;
    struct Source;
    struct OneClip;
    friend void read(const Node& node, Source& source, const Binding& binding);
    friend void read(const Node& node, OneClip& source, const Binding& binding);

    // What the fields `machine` and `clip` are loaded into.
    struct Source {
        std::shared_ptr<Playback> playback;
    };
    struct OneClip : Source {};

    void follow_transitions(Playback& playback);
    void enter(Playback& playback, std::size_t index, float fade);
    void advance(Playback& playback, float elapsed);
    void wired_trigger(const TriggerName& name) { set_trigger(name); }

    OneClip source_;
    Ref<Rig> rig_;
    bool was_put_away_ = false;
};

}  // namespace razmgah
