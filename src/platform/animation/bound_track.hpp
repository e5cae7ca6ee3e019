// A clip's track, connected to the object or field that it moves.
#pragma once

#include "platform/animation/clip.hpp"
#include "platform/scene/binding.hpp"

namespace razmgah {

class BoundTrack {
public:
    // Throws ContentError if the target does not exist or cannot take the track's values.
    BoundTrack(const Track& track, const Binding& binding);

    // Remembers the target's value, which restore() puts back.
    void remember();
    void apply(float time);
    void restore();

private:
    using Numbers = std::array<float, 4>;

    void bind_property(const Node& property);
    void bind_field(const Binding& binding);
    bool is_gone() const { return !object_ || (on_component_ && !component_); }
    void write(const Numbers& value);

    const Track* track_;
    Ref<SceneObject> object_;
    Ref<Component> component_;
    bool on_component_ = false;
    // What is moved: some floats, a bool, or else the object's or the component's own switch.
    std::vector<float*> floats_;
    bool* flag_ = nullptr;
    bool is_offset_ = false;
    Numbers remembered_{};
};

}  // namespace razmgah
