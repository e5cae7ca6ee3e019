/*
 * Carries the player's choices from the settings page to the scene by way of the save. The page's
 * operations write a key, and the other components read that key and act on it, so the two sides
 * need no link. `GraphicChng` and `mimimalhud` read it again in each frame and follow a new choice
 * at once, while `control_check` reads it when it starts. A stored value that is in none of the
 * value tables changes no tick, colour or active state.
 */
#include "shell/options.hpp"

#include <algorithm>

#include "platform/core/entry.hpp"
#include "platform/drawing/particle_emitter.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/game_over.hpp"
#include "shell/keys/settings.hpp"
#include "shell/tags.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

constexpr Color chosen_tick = Color::hex(0x5FF862);
constexpr float see_through_alpha = 100.0F / 255;

// Each setting's values, in the order of its ticks.
constexpr std::array hud_looks{keys::hud_solid, keys::hud_see_through};
constexpr std::array music_states{keys::setting_on, keys::setting_off};
constexpr std::array control_types{keys::joystick_controls, keys::button_controls};
constexpr std::array graphics_levels{keys::graphics_full, keys::graphics_no_particles,
                                     keys::graphics_no_particles_or_lights};

// Tick and value are paired by position, and the shared `count` makes arrays of different lengths
// fail to compile. With `setting_off` saved, `ticksnd[0]` goes back to the default colour and
// `ticksnd[1]` gets `chosen_tick`.
template <class Value, std::size_t count, class Saved>
void color_ticks(const std::array<Ref<Image>, count>& ticks, const std::array<Value, count>& values,
                 const Saved& saved) {
    if (std::find(values.begin(), values.end(), saved) == values.end()) return;
    for (std::size_t i = 0; i < count; ++i) {
        if (ticks[i]) ticks[i]->color = values[i] == saved ? chosen_tick : Color{};
    }
}

// The operation writes the save and nothing else, so the ticks keep their old colours until
// `check` runs. It holds `value` as a view, so the text behind it must outlive the schema, as the
// constants in `keys` do.
template <class T>
void describe_choice(Schema<T>& schema, std::string_view operation, TextKey key, std::string_view value) {
    schema.operation(operation, [key, value](T& self) { self.save().set(key, value); });
}

// Only active objects can be found by their tag, so the list remembers those that have been switched off.
void gather(Objects& list, const Scene& scene, tags::Tag tag) {
    // References whose object is gone are dropped first, so the list does not grow with each
    // effect that came and went.
    std::erase_if(list, [](const Ref<SceneObject>& object) { return !object; });
    for (SceneObject* object : scene.find_all_tagged(tag)) {
        // An object that stays active is found again by later calls, and without this test it
        // would be listed once more each time.
        if (std::ranges::count(list, object, &Ref<SceneObject>::get) == 0) list.emplace_back(object);
    }
}

// Gathering has to come before the switching off, since afterwards the objects can no longer be
// found by tag and could not be switched on again. When `on` is true the list from earlier calls
// is enough: an object not in it has not been switched off here.
void switch_tagged(Objects& list, const Scene& scene, tags::Tag tag, bool on) {
    if (!on) gather(list, scene, tag);
    set_all_active(list, on);
}

}  // namespace

void settingpanel::describe(Schema<settingpanel>& schema) {
    schema.fields("tickhud{}", &settingpanel::tickhud, 1);
    schema.fields("ticksnd{}", &settingpanel::ticksnd, 1);
    schema.fields("tickcntl{}", &settingpanel::tickcntl, 1);
    schema.fields("tickgraph{}", &settingpanel::tickgraph, 1);
    describe_choice(schema, "Minimal", keys::hud_type, keys::hud_solid);
    describe_choice(schema, "Standard", keys::hud_type, keys::hud_see_through);
    describe_choice(schema, "MUSICON", keys::music, keys::setting_on);
    describe_choice(schema, "MUSICOFF", keys::music, keys::setting_off);
    // The number of each control type becomes part of its operation's name, so changing a number
    // in `control_types` also renames what the buttons must call.
    for (const int type : control_types) {
        schema.operation(numbered("Controlltype{}", type), [type](settingpanel& self) { self.choose_controls(type); });
    }
    schema.operation("check", &settingpanel::check);
}

void settingpanel::check() {
    color_ticks(tickhud, hud_looks, save().get(keys::hud_type));
    color_ticks(ticksnd, music_states, save().get(keys::music));
    color_ticks(tickcntl, control_types, save().get(keys::control_type));
    color_ticks(tickgraph, graphics_levels, save().get(keys::graphics));
}

// The choice is saved before `reseter` is called, so that whatever reads it during the restart
// finds the new scheme. Where the scene has no `gamemanager`, the save alone changes.
void settingpanel::choose_controls(int type) {
    save().set(keys::control_type, type);
    if (auto* game = scene().find<gamemanager>()) game->reseter();
}

void GraphicChng::describe(Schema<GraphicChng>& schema) {
    schema.field("particle", &GraphicChng::particle);
    schema.field("lighting", &GraphicChng::lighting);
    describe_choice(schema, "best", keys::graphics, keys::graphics_full);
    describe_choice(schema, "med", keys::graphics, keys::graphics_no_particles);
    describe_choice(schema, "worst", keys::graphics, keys::graphics_no_particles_or_lights);
}

void GraphicChng::start() {
    gather(particle, scene(), tags::particles);
    gather(lighting, scene(), tags::light);
}

void GraphicChng::late_update() {
    const std::string_view level = save().get(keys::graphics);
    // An unknown level returns before anything is touched, the emitters included.
    if (std::ranges::count(graphics_levels, level) == 0) return;
    // The full level leaves both groups on, `graphics_no_particles` switches off the particles but
    // keeps the lights, and `graphics_no_particles_or_lights` switches off both.
    const bool with_particles = level == keys::graphics_full;
    switch_tagged(particle, scene(), tags::particles, with_particles);
    switch_tagged(lighting, scene(), tags::light, level != keys::graphics_no_particles_or_lights);
    // Sparks and trails sit on objects that must stay active, for their sounds or for the fight.
    for (Component* emitter : scene().find_all(type_id<ParticleEmitter>())) {
        static_cast<ParticleEmitter*>(emitter)->set_muted(!with_particles);
    }
}

void mimimalhud::describe(Schema<mimimalhud>& schema) {
    schema.field("minimalui", &mimimalhud::minimalui);
    schema.field("minimaluis", &mimimalhud::minimaluis);
    schema.field("minimaluiss", &mimimalhud::minimaluiss);
    schema.field("minimaluisss", &mimimalhud::minimaluisss);
}

void mimimalhud::update() {
    const std::string_view look = save().get(keys::hud_type);
    const bool chosen = std::ranges::count(hud_looks, look) > 0;
    // The colour replaces the image's own tint with white, at an alpha of 100/255, about 0.39, for
    // the see-through look and 1 for the solid one.
    const Color color{1, 1, 1, look == keys::hud_see_through ? see_through_alpha : 1};
    // Each pair holds a reference, so filling `list` below fills the member itself.
    const std::pair<Objects&, tags::Tag> groups[] = {
        {minimalui, tags::hud_button},
        {minimaluis, tags::joystick},
        {minimaluiss, tags::jump_button},
        {minimaluisss, tags::drop_button},
    };
    // The lists are made anew in each frame, even with no look chosen, so a control that appears
    // later is coloured in the first frame that finds it.
    for (const auto& [list, tag] : groups) {
        const auto found = scene().find_all_tagged(tag);
        list.assign(found.begin(), found.end());
        for (SceneObject* control : found) {
            if (auto* image = control->get<Image>(); image && chosen) image->color = color;
        }
    }
}

void control_check::describe(Schema<control_check>& schema) {
    schema.field("cntl", &control_check::cntl);
}

// The type's number also picks its object in `cntl`, so the order of that list must follow the
// numbers in `control_types`.
void control_check::start() {
    const int chosen = save().get(keys::control_type);
    if (std::ranges::count(control_types, chosen) == 0) return;
    for (const int type : control_types) entry(cntl, type).set_active(type == chosen);
}

}  // namespace razmgah
