/*
 * Plays a written score. Notation reads the text into notes timed in steps, expanding phrases as
 * it goes, and Player sounds them on one instrument. perform joins the two: it repeats the
 * notation until the piece is full and turns steps into seconds on the way. Bar lines are checked
 * against the running count of steps, so an uneven bar fails where it is noticed. Player keeps
 * what it has rendered and mixes it in again for like notes.
 */
#include "bake/sound_score.hpp"

#include <map>
#include <sstream>

#include <fmt/core.h>

#include "bake/sound_instruments.hpp"

namespace razmgah {
namespace {

constexpr int degrees_in_octave = 7;

// The intervals of the Persian modes in cents; those that end in 50 are the quarter tones.
constexpr int modes[][degrees_in_octave] = {
    {0, 150, 300, 500, 700, 800, 1000},  // shur
    {0, 200, 400, 500, 700, 900, 1100},  // mahur
    {0, 150, 400, 500, 700, 800, 1000},  // homayun
    {0, 200, 300, 500, 700, 850, 1100},  // esfahan
    {0, 150, 400, 500, 700, 850, 1100},  // chahargah
    {0, 150, 350, 500, 650, 850, 1050},  // segah
    {0, 200, 300, 500, 700, 850, 1000},  // nava
    {0, 200, 350, 500, 700, 900, 1000},  // afshari
    {0, 200, 400, 500, 700, 900, 1050},  // bayat_tork
    {0, 150, 300, 500, 650, 800, 1000},  // dashti, with its lowered fifth
};

float frequency_of(int degree, const Node& recipe) {
    // The names must stand in the order of the rows of `modes`, as the index is used for both.
    const std::size_t mode = recipe.required("mode").choice(
        "mode",
        {"shur", "mahur", "homayun", "esfahan", "chahargah", "segah", "nava", "afshari", "bayat_tork", "dashti"});
    // Floor, not truncation, so that degrees below the tonic work: -1 is octave -1 and index 6, in
    // shur 1000 cents, which puts it 200 cents under the tonic.
    const auto octave = int(std::floor(float(degree) / degrees_in_octave));
    const auto cents = float(modes[mode][degree - octave * degrees_in_octave]);
    return recipe.required("tonic").number() * std::exp2(float(octave) + cents / 1200);
}

double step_seconds(const Node& recipe) {
    const Node& tempo = recipe.required("tempo");
    // Guards the division too; a tempo of 120 makes a step of half a second.
    if (tempo.number() < 1) tempo.fail("the tempo is too slow");
    return 60.0 / tempo.number();
}

// Times are in steps.
struct Note {
    double start;
    double length;
    int degree = 0;  // 0 is the tonic
    char stroke = 0;
    float force = 1;
    bool tremolo = false;
    bool grace = false;
};

class Notation {
public:
    Notation(const Node& text, const Node& recipe)
        : phrases_(recipe["phrases"]), bar_(int(recipe.number_or("bar", 1))) {
        // Checked before reading, since check_bar_line() divides by bar_. The default of 1 lets
        // every bar line pass.
        if (bar_ < 1) recipe["bar"].fail("a bar has at least one step");
        read(text, 0, 0);
    }

    std::vector<Note> notes;
    int steps = 0;

private:
    void read(const Node& text, int shift, int depth) {
        // The layer's own text is depth 0, so phrases may nest eight deep.
        if (depth > 8) text.fail("a phrase contains itself");
        std::istringstream words(text.text());
        for (std::string word; words >> word;) {
            // The count must stand last, as take_suffix() cuts off all from the sign on: "a>2*3"
            // is a, three times, two degrees up.
            const int times = take_suffix(word, '*', 1, text);
            const int raise = take_suffix(word, '>', 0, text) - take_suffix(word, '<', 0, text);
            for (int i = 0; i < times; ++i) read_word(text.with_text(word), shift + raise, depth);
        }
        // The end of each text counts as a bar line, measured from the start of the notation and
        // not of the phrase.
        check_bar_line(text);
    }

    static int take_suffix(std::string& word, char sign, int fallback, const Node& place) {
        const std::size_t at = word.find(sign);
        if (at == std::string::npos) return fallback;
        const int number = place.with_text(word.substr(at + 1)).integer();
        word.resize(at);
        return number;
    }

    // Phrases are looked up before notes, so a phrase called D would hide the stroke; | and _ come
    // before both.
    void read_word(const Node& word, int shift, int depth) {
        if (word.text() == "|") {
            check_bar_line(word);
        } else if (word.text() == "_") {
            steps += bar_;
        } else if (const Node& phrase = phrases_[word.text()]) {
            read(phrase, shift, depth + 1);
        } else {
            read_step(word, shift);
        }
    }

    // The notes, holds and rests of one word share one step.
    void read_step(const Node& word, int shift) {
        const auto is_mark = [](char sign) { return std::string_view("',~^!").find(sign) != std::string_view::npos; };
        const std::string& text = word.text();
        // Marks take no time. In "1-3'" the share is 1/3: the 1 lasts 2/3 of the step, and the 3
        // starts there, an octave up.
        const double share = 1 / double(std::ssize(text) - std::ranges::count_if(text, is_mark));
        double time = steps++;
        for (const char sign : text) {
            // Marks and holds reach back to the last note, even one of an earlier word: in "1 - -"
            // it lasts three steps.
            if ((is_mark(sign) || sign == '-') && notes.empty()) word.fail("there is no note before " + text);
            if (is_mark(sign)) {
                mark(notes.back(), sign);
                continue;
            }
            if (sign >= '1' && sign <= '7') {
                // '1' is degree 0; with a shift of 2, '3' becomes degree 4. Strokes ignore the
                // shift.
                notes.push_back({time, share, sign - '1' + shift});
            } else if (drum_strokes.find(sign) != std::string_view::npos) {
                notes.push_back({time, share, 0, sign});
            } else if (sign == '-') {
                notes.back().length += share;
            } else if (sign != '.') {
                word.fail(fmt::format("\"{}\" is neither notes nor a phrase", text));
            }
            time += share;
        }
    }

    static void mark(Note& note, char sign) {
        if (sign == '\'') note.degree += degrees_in_octave;
        if (sign == ',') note.degree -= degrees_in_octave;
        if (sign == '~') note.tremolo = true;
        if (sign == '^') note.grace = true;
        if (sign == '!') note.force = 1.35F;
    }

    void check_bar_line(const Node& place) const {
        if (steps % bar_)
            place.fail(fmt::format("bar {} has {} of its {} steps", steps / bar_ + 1, steps % bar_, bar_));
    }

    Node phrases_;
    int bar_;
};

class Player {
public:
    Player(const Node& layer, const Node& recipe, Random& random)
        : layer_(layer), recipe_(recipe), random_(random), instrument_(find_instrument(layer["play"])) {}

    void play(const Note& note, double start, double seconds) {
        constexpr double grace_length = 0.06;
        constexpr double tremolo_gap = 0.075;
        // Notes that start on a whole step are stressed, those between get 0.8.
        const float force = note.force * (note.start == std::floor(note.start) ? 1 : 0.8F);
        // The grace note, one degree higher, takes its time from the note, so one of 0.12 s or
        // less goes without.
        if (note.grace && seconds > 2 * grace_length) {
            sound({0, 0, note.degree + 1, note.stroke}, start, grace_length, force * 0.7F);
            start += grace_length;
            seconds -= grace_length;
        }
        // Half a second gives 6 strokes of 0.083 s.
        const int strokes = note.tremolo ? std::max(2, int(seconds / tremolo_gap)) : 1;
        for (int i = 0; i < strokes; ++i) {
            const float lightness = i == 0 ? 1 : i % 2 ? 0.4F : 0.52F;
            sound(note, start + seconds * i / strokes, seconds / strokes, force * lightness);
        }
    }

    Samples samples;

private:
    // Each note is made in two takes, and a human hand is never quite even.
    void sound(const Note& note, double start, double seconds, float force) {
        if (bool(note.stroke) != bool(instrument_.stroke)) layer_.fail("drums take strokes, and only drums do");
        // Lengths count in fiftieths of a second, so 0.50 and 0.51 s can share a take; for strokes
        // the length is left out. A new key starts out empty and is rendered just below.
        Samples& take = takes_[{note.degree, note.stroke, note.stroke ? 0 : int(seconds * 50), random_.range(0, 2)}];
        if (take.empty() && note.stroke) take = instrument_.stroke(note.stroke, random_);
        if (take.empty()) {
            const float frequency = frequency_of(note.degree, recipe_) * std::exp2(layer_.number_or("octave", 0));
            take = instrument_.note(frequency, float(seconds), random_);
        }
        mix_in(samples, take, start + random_.between(0, 0.006F), force * random_.between(0.85F, 1));
    }

    const Node& layer_;
    const Node& recipe_;
    Random& random_;
    const Instrument& instrument_;
    std::map<std::tuple<int, char, int, int>, Samples> takes_;
};

int piece_steps(const Node& recipe) {
    return recipe.required("bars").integer() * recipe.required("bar").integer();
}

}  // namespace

double piece_length(const Node& recipe) {
    return piece_steps(recipe) * step_seconds(recipe);
}

Samples perform(const Node& layer, const Node& recipe, Random& random) {
    layer.allow_keys({"play", "notes", "octave", "gain", "at"});
    const Notation notation(layer.required("notes"), recipe);
    // Without `bars` the notation plays once. With 8 bars of 4 steps, 16 steps play twice and 12
    // are refused.
    const int total = recipe["bars"] ? piece_steps(recipe) : notation.steps;
    // The test for 0 must come first: it keeps the remainder from dividing by 0.
    if (notation.steps == 0 || total % notation.steps) {
        layer.fail(fmt::format("{} steps do not fill the piece's {} evenly", notation.steps, total));
    }
    const double step = step_seconds(recipe);
    Player player(layer, recipe, random);
    for (int offset = 0; offset < total; offset += notation.steps) {
        for (const Note& note : notation.notes) player.play(note, (offset + note.start) * step, note.length * step);
    }
    return std::move(player.samples);
}

}  // namespace razmgah
