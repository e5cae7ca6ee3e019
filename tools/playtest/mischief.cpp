/*
 * Plays at random against a running game, in two ways. One mixes random touches with frames,
 * checks the amounts a player can spend after each frame, and must then find its way to a familiar
 * control with time running. The other works on a single component, calling its operations and
 * writing its fields with odd values, and prints each deed first. Both draw on one generator
 * seeded at construction, and frames run only through the callback given there.
 */
#include "mischief.hpp"

#include <cstdio>

#include <fmt/format.h>

#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/rewards.hpp"
#include "shell/scene_change.hpp"
#include "words.hpp"

namespace razmgah::playtest {
namespace {

// One of these is in reach whenever nothing lies over the menu or the fight.
const Names home_controls = {"Battle", "Light", "Fire2"};  // the menu, a hero's HUD, the fighter's
// A try that fails takes 21 frames, so the search gives up after 4200.
constexpr int tries_to_get_back = 200;
constexpr int frames_to_load = 300;

const Names odd_flags = {"true", "false"};
// The last two are the limits of a 32-bit int, where one step further overflows.
const Names odd_ints = {"0", "1", "2", "-1", "-7", "14", "24", "1000", "2147483647", "-2147483648"};
const Names odd_floats = {"0", "0.000001", "0.5", "-1", "-1000", "1000", "3000000000", "-3000000000"};
const Names odd_texts = {"", "t", "f", "-1", "99999999999999999999", "{}%s", "سلام", std::string(300, 'x')};

// Goes by the type that the field holds now, so an int field may get -7 but not "t". Whatever is
// no bool, int or float gets a text.
const Names& odd_values_like(const PlainValue& value) {
    if (std::holds_alternative<bool>(value)) return odd_flags;
    if (std::holds_alternative<int>(value)) return odd_ints;
    return std::holds_alternative<float>(value) ? odd_floats : odd_texts;
}

std::vector<IntKey> spendable_keys() {
    std::vector<IntKey> all{keys::coin, keys::gem, keys::skill_points, keys::quest_chests};
    // With the four above, these loops make 15 keys. A new kind of hero or a new world is watched
    // only once the bounds here include it.
    for (int kind = 1; kind <= 6; ++kind) all.push_back(keys::hero_orbs(kind));
    for (int world = 1; world <= 5; ++world) all.push_back(keys::world_keys(world));
    return all;
}

void announce(const std::string& line) {
    fmt::print("{}\n", line);
    // The line must be out before the deed is done, or a crash would take it along in the buffer.
    std::fflush(stdout);
}

}  // namespace

void Mischief::run_frames(int count) {
    for (int frame = 0; frame < count; ++frame) run_frame_();
}

void Mischief::shake(long frames) {
    std::vector<IntKey> watched = spendable_keys();
    const auto in_debt = [&](const IntKey& key) { return engine_.save().get(key) < 0; };
    // An amount that is negative from the start is not this run's doing, so only those that fall
    // during it count.
    std::erase_if(watched, in_debt);
    for (long frame = 0; frame < frames; ++frame) {
        if (random_.range(0, 5) == 0) hands_.fidget(random_);
        run_frame_();
        // Looked at after each frame, before a later one could lift the amount above zero again
        // and hide the fall.
        if (const auto key = std::ranges::find_if(watched, in_debt); key != watched.end()) {
            throw Failure(fmt::format("{} fell to {}", key->name(), engine_.save().get(*key)));
        }
    }
    // A finger or key still held from the random play would interfere with the search.
    hands_.release_all();
    find_way_back();
}

// By the back key and by any control in reach, in turns.
void Mischief::find_way_back() {
    const Scancode back = *scancode_named("Escape");
    for (int attempt = 0; attempt < tries_to_get_back; ++attempt) {
        // Gives the last press time to take effect, and panels time to open or close, before
        // looking.
        run_frames(20);
        if (std::ranges::any_of(home_controls, [&](const std::string& name) { return bool(hands_.reach(name)); })) {
            // A control in reach is not enough: with the clock stopped the player would still be
            // stuck.
            if (engine_.clock().time_scale > 0) return;
            throw Failure(fmt::format("time stands still in {} with no panel open", engine_.scene().name()));
        }
        // Tries 0 and 1 press the back key, try 2 a random control, tries 3 and 4 the back key
        // again.
        if (attempt % 3 < 2) {
            engine_.input().key_down(back);
        } else {
            hands_.press_anything("(finger)", random_);
        }
        run_frame_();
        engine_.input().key_up(back);
        hands_.release("(finger)");
    }
    throw Failure(fmt::format("no way back in {} from: {}", engine_.scene().name(),
                              fmt::join(engine_.ui().visible_texts(), " | ")));
}

void Mischief::meddle(Component& component, int rounds) {
    // An operation, a write or a frame may destroy the component, so this is asked before each
    // deed; the plain reference must not be used once it is empty. The number of operations is
    // read beforehand for the same reason.
    const Ref<Component> alive = &component;
    const std::size_t operations = component.component_type().operations.size();
    for (int round = 0; round < rounds; ++round) {
        // The first round finds the fields as the content has set them.
        for (int puts = round == 0 ? 0 : 3; puts > 0 && alive; --puts) put_oddly(component);
        std::vector<std::size_t> order;
        // Shuffles by insertion: with two indices already placed, index 2 goes before, between or
        // after them.
        for (std::size_t i = 0; i < operations; ++i) order.insert(order.begin() + random_.range(0, int(i) + 1), i);
        for (const std::size_t operation : order) {
            if (alive) call_oddly(component, operation);
            // Some operations thus meet in the same frame, and others see the effects of the one
            // before.
            if (random_.range(0, 4) == 0) run_frames(1);
        }
        run_frames(random_.range(1, 12));
    }
    // A change of scene that this has begun must not cut into the script's next command.
    engine_.clock().time_scale = 1;
    // Goes on without complaint if the loading screen is still up after 300 frames.
    for (int frame = 0; frame < frames_to_load && loading_screen_is_up(engine_.scene()); ++frame) run_frame_();
    run_frames(3);
}

void Mischief::call_oddly(Component& component, std::size_t operation) {
    const ComponentType& type = component.component_type();
    const Operation& chosen = type.operations[operation];
    // An operation does not tell what it takes, so values are tried until one fits. None fits a reference.
    Call call = chosen.plain;
    std::string argument;
    for (int attempt = 0; !call && attempt < 20; ++attempt) {
        // Picks a list first and then a value, so a short list gets as many turns as a long one.
        argument = random_.pick(*random_.pick(std::array{&odd_flags, &odd_ints, &odd_floats, &odd_texts}));
        try {
            call = chosen.with_argument(Node(argument), {component.object(), false});
        } catch (const ContentError&) {
        }
    }
    // After 20 misfits nothing is called, and nothing is printed either.
    if (!call) return;
    announce(fmt::format("call {}.{}{}", type.name, chosen.name, chosen.plain ? "" : " \"" + argument + '"'));
    call(component);
}

void Mischief::put_oddly(Component& component) {
    const ComponentType& type = component.component_type();
    std::vector<const Field*> plain_fields;
    for (const Field& field : type.fields) {
        // A field without a plain value could not be written from a text, so it is left out.
        if (field.plain(component)) plain_fields.push_back(&field);
    }
    const Field& field = *random_.pick(plain_fields);  // "enabled" is always among them
    const std::string value = random_.pick(odd_values_like(*field.plain(component)));
    // Printed before the load, so values that the field refuses appear as well.
    announce(fmt::format("put {}.{} \"{}\"", type.name, field.name, value));
    try {
        field.load(component, Node(value), {component.object(), false});
    } catch (const ContentError&) {
        // To refuse a value is as good as to bear it.
    }
}

}  // namespace razmgah::playtest
