/*
 * Resolves a track's target once, to pointers to floats, a bool or an on/off switch, and then
 * copies sampled values there at each apply(). The constructor does all the checking, so that
 * later calls need only ask whether the target still exists. remember() has to come before apply()
 * and restore(), as both build on the values it keeps.
 */
#include "platform/animation/bound_track.hpp"

#include "platform/content/content.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {

BoundTrack::BoundTrack(const Track& track, const Binding& binding)
    : track_(&track), object_(&binding.find(track.path)) {
    on_component_ = track.target.text().find('.') != std::string::npos;
    if (on_component_) {
        bind_field(binding);
    } else {
        bind_property(track.target);
    }
    // One number may stand for both of a pair, as in a uniform scale.
    const std::size_t given = track.splines.size();
    // A target without floats takes only true/false keys. Otherwise the counts must match, apart
    // from the pair: a colour needs four numbers, a rotation one.
    const bool fits = floats_.empty()
                          ? track.is_flag
                          : !track.is_flag && (given == floats_.size() || (given == 1 && floats_.size() == 2));
    if (!fits) track.target.fail("these keys do not fit \"" + track.target.text() + "\"");
}

void BoundTrack::bind_property(const Node& property) {
    SceneObject& object = *object_;
    // The rows must keep the order of the names given to choice() below, whose result is the
    // index. The empty row stands for "active", which has no floats and is switched in write().
    const std::vector<float*> targets[] = {
        {&object.position.x, &object.position.y},
        {&object.position.x, &object.position.y},
        {&object.rotation},
        {&object.scale.x, &object.scale.y},
        {},
    };
    floats_ = targets[property.choice("property", {"at", "move", "rotation", "scale", "active"})];
    is_offset_ = property.text() == "move";
}

void BoundTrack::bind_field(const Binding& binding) {
    const Node& target = track_->target;
    const auto names = split(target.text(), '.');
    const ComponentType& type = binding.engine().content().registry().type(target.with_text(std::string(names[0])));
    const Field& field = type.field(target.with_text(std::string(names[1])));
    component_ = type.on(*object_);
    if (!component_) fail_missing_component(target, *object_, type.id);

    flag_ = field.address<bool>(*component_);
    if (auto* number = field.address<float>(*component_)) floats_ = {number};
    if (auto* pair = field.address<Vec2>(*component_)) floats_ = {&pair->x, &pair->y};
    if (auto* color = field.address<Color>(*component_)) floats_ = {&color->r, &color->g, &color->b, &color->a};
    // A field without a type passes with neither floats nor a flag, which makes write() switch the
    // component itself on or off.
    if (field.type && !flag_ && floats_.empty()) target.fail("only numbers, pairs, colours and flags can be animated");
}

void BoundTrack::remember() {
    if (is_gone()) return;
    for (std::size_t i = 0; i < floats_.size(); ++i) remembered_[i] = *floats_[i];
    if (!floats_.empty()) return;
    const bool is_on = flag_ ? *flag_ : on_component_ ? component_->enabled() : object_->active_self();
    remembered_[0] = is_on ? 1 : 0;
}

void BoundTrack::apply(float time) {
    Numbers value{};
    for (std::size_t i = 0; i < std::max<std::size_t>(floats_.size(), 1); ++i) {
        value[i] = track_->splines[std::min(i, track_->splines.size() - 1)].sample(time);
        // Added to the remembered value, not the current one, so offsets do not pile up: from 3, a
        // sample of 2 gives 5 in every frame.
        if (is_offset_) value[i] += remembered_[i];
    }
    write(value);
}

void BoundTrack::restore() {
    write(remembered_);
}

void BoundTrack::write(const Numbers& value) {
    // The raw pointers lead into the object or component, so they must not be touched once it is
    // gone.
    if (is_gone()) return;
    for (std::size_t i = 0; i < floats_.size(); ++i) *floats_[i] = value[i];
    if (!floats_.empty()) return;
    const bool is_on = value[0] != 0;
    if (flag_) {
        *flag_ = is_on;
    } else if (on_component_) {
        component_->set_enabled(is_on);
    } else {
        object_->set_active(is_on);
    }
}

}  // namespace razmgah
