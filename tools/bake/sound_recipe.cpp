/*
 * Turns a recipe into finished samples. complete_recipe must come first, since render_recipe does
 * not follow `like`. render_recipe mixes the layers, each either a performed score or a run of
 * tones, then treats the mix as a whole: speed, room, rumble, loop or trim, and level at the end.
 * Many values are checked as they are read, so that a bad one fails at its own node.
 */
#include "bake/sound_recipe.hpp"

#include "bake/sound_score.hpp"
#include "bake/sound_tone.hpp"

namespace razmgah {
namespace {

float positive(const Node& node) {
    if (node.number() <= 0) node.fail("expected a number above 0");
    return node.number();
}

float positive_or(const Node& node, float fallback) {
    return node ? positive(node) : fallback;
}

Sweep sweep_or(const Node& node, Sweep fallback) {
    if (!node) return fallback;
    // A lone number is a sweep of one point: 800 gives {800}, while [800, 200] gives both.
    if (node.is_text()) return {positive(node)};
    Sweep sweep;
    for (const Node& item : node.items()) sweep.push_back(positive(item));
    if (sweep.empty()) node.fail("expected a frequency");
    return sweep;
}

Tone read_tone(const Node& layer) {
    layer.allow_keys({"wave",     "length", "pitch",   "attack",  "decay", "lowpass", "highpass",
                      "bandpass", "q",      "vibrato", "tremolo", "drive", "vowels",  "throat",
                      "rasp",     "gain",   "at",      "times",   "gap",   "scatter", "fade"});
    Tone tone;
    // The choice is cast straight to Wave, so the names must stand in the order of that enum.
    tone.wave = Wave(
        layer.required("wave").choice("wave", {"sine", "saw", "square", "noise", "crackle", "metal", "wood", "voice"}));
    tone.length = positive(layer.required("length"));
    tone.pitch = sweep_or(layer["pitch"], tone.pitch);
    tone.attack = positive_or(layer["attack"], tone.wave == Wave::voice ? 0.025F : tone.attack);
    tone.decay = layer.number_or("decay", tone.wave == Wave::voice ? 1.2F : tone.decay);
    tone.lowpass = sweep_or(layer["lowpass"], {});
    tone.highpass = sweep_or(layer["highpass"], {});
    tone.bandpass = sweep_or(layer["bandpass"], {});
    tone.q = positive_or(layer["q"], tone.q);
    if (layer["vibrato"]) tone.vibrato = layer["vibrato"].vec2();
    if (layer["tremolo"]) tone.tremolo = layer["tremolo"].vec2();
    tone.drive = layer.number_or("drive", tone.drive);
    tone.throat = positive_or(layer["throat"], tone.throat);
    tone.rasp = layer.number_or("rasp", tone.rasp);
    if (layer["vowels"]) tone.vowels = layer["vowels"].text();
    if (tone.vowels.empty() || tone.vowels.find_first_not_of(known_vowels) != std::string::npos) {
        layer["vowels"].fail("the vowels are " + std::string(known_vowels));
    }
    return tone;
}

// A tone, sounded `times` times; `scatter` makes the repeats uneven in time and pitch, like falling shards.
Samples render_tones(const Node& layer, Random& random) {
    const Tone tone = read_tone(layer);
    // Halved, so that the factor stays between 0.5 and 1.5 even at full scatter; 0.4 gives 0.8 to
    // 1.2.
    const float scatter = clamp01(layer.number_or("scatter", 0)) / 2;
    const auto uneven = [&] { return 1 + random.between(-scatter, scatter); };
    Samples samples;
    double start = 0;
    float gain = 1;
    // Each repeat is rendered anew from the same generator. Without `gap` they follow one tone
    // length apart; with `fade` 0.5 the gains go 1, 0.5, 0.25.
    for (int left = int(layer.number_or("times", 1)); left > 0; --left) {
        mix_in(samples, at_speed(render(tone, random), uneven()), start, gain);
        start += layer.number_or("gap", tone.length) * uneven();
        gain *= layer.number_or("fade", 1);
    }
    return samples;
}

}  // namespace

Node complete_recipe(const Node& recipe, const Node& file) {
    const Node& like = recipe["like"];
    if (!like) return recipe;
    const Node& model = file[like.text()];
    // One step of likeness only, which rules out circles.
    if (!model || model["like"]) like.fail("expected a sound of this file that is not itself like another");
    std::vector<Node::Entry> entries = recipe.entries();
    for (const Node::Entry& entry : model.entries()) {
        // A key of the recipe's own wins whole: its `layers` replace the model's and are not
        // merged with them.
        if (!recipe[entry.key.text()]) entries.push_back(entry);
    }
    return recipe.with_entries(std::move(entries));
}

Samples render_recipe(const Node& recipe) {
    recipe.allow_keys(
        {"like", "layers", "level", "room", "speed", "loop", "mode", "tonic", "tempo", "bar", "bars", "phrases"});
    // A fresh generator for each recipe, so that its sound does not hang on what else is baked or
    // in which order.
    Random random;
    Samples samples;
    for (const Node& layer : recipe.required("layers").items()) {
        mix_in(samples, layer["play"] ? perform(layer, recipe, random) : render_tones(layer, random),
               layer.number_or("at", 0), layer.number_or("gain", 1));
    }
    if (recipe["speed"]) samples = at_speed(samples, positive(recipe["speed"]));
    if (const Node& room = recipe["room"]) add_room(samples, room.vec2().x, std::max(room.vec2().y, 0.1F));
    remove_rumble(samples);

    if (recipe["bars"] || recipe["loop"]) {
        const double seconds = recipe["bars"] ? piece_length(recipe) : positive(recipe["loop"]);
        // A loop must keep its exact length, hence no trimming here; the lower bound covers a loop
        // too short to come to a single sample.
        wrap_round(samples, std::max<std::size_t>(sample_count(seconds), 1));
    } else {
        trim_silence(samples);
    }
    // Last, because the steps before it can change the loudness.
    set_level(samples, recipe.required("level").number(), recipe["bars"] ? 8 : 0.15);
    return samples;
}

}  // namespace razmgah
