/*
 * Runs conversations and keeps the faction bars, whose true values lie in the save store while the
 * components hold copies. An answer button enters at choose, which fires the answer's actions,
 * where bars may move, and only then sends the trigger through the conversation. play passes a
 * trigger to the animator and to take, which picks the next step for show to put on the panel. The
 * replaying flag ties the two components together: while it is set, raise and lower do nothing.
 * The rest sets triggers on an animator and picks a text by stored story paths.
 */
#include "story/dialogue.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "platform/animation/animator.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "weapon_shop/gun_selection.hpp"
#include "world/checkpoints.hpp"

namespace razmgah {

// One faction: its stored bar, its count of good choices, its field and its pop-up.
struct dialogsystem::Bar {
    // The keys are held by reference and must outlive the Bar. The two member pointers let raise
    // and lower serve all three factions with one body.
    const IntKey& key;
    const IntKey& choices;
    int dialogsystem::*value;
    Ref<Text> dialogsystem::*popup;
};

namespace {

constexpr int bar_top = 100;
constexpr Color raised_colour{0, 1, 0};
constexpr Color lowered_colour{1, 0, 0};

// The gun that a conversation hands over.
constexpr std::string_view given_gun = "Rifle9";

// A mark that is already "--" is the stronger one and stays.
void mark(SaveStore& save, const TextKey& key) {
    if (save.get(key) != "--") save.set(key, "-");
}

}  // namespace

// Tested from the top down, so each limit only sees what the ones above let through: 60 to 85 is
// pale green, 41 to 59 white, 15 to 40 orange. The starting value of 50 is white.
Color faction_colour(int value) {
    if (value >= 86) return {0, 1, 0};
    if (value >= 60) return Color::bytes(137, 248, 137);
    if (value >= 41) return {1, 1, 1};
    if (value >= 15) return Color::bytes(255, 104, 59);
    return {1, 0, 0};
}

void dialogsystem::describe(Schema<dialogsystem>& schema) {
    schema.field("redfaction", &dialogsystem::redfaction);
    schema.field("greenfaction", &dialogsystem::greenfaction);
    schema.field("bluefaction", &dialogsystem::bluefaction);
    schema.field("redfactionshower", &dialogsystem::redfactionshower);
    schema.field("greenfactionshower", &dialogsystem::greenfactionshower);
    schema.field("bluefactionshower", &dialogsystem::bluefactionshower);
    schema.field("onstart", &dialogsystem::onstart);
    schema.field("animator", &dialogsystem::animator);
    schema.field("lines", &dialogsystem::lines);
    schema.field("QUIZ_SPRITE", &dialogsystem::QUIZ_SPRITE);
    schema.field("quizicon_shower", &dialogsystem::quizicon_shower);
    schema.field("quiz_objcet", &dialogsystem::quiz_objcet);
    schema.field("high", &dialogsystem::high);
    schema.field("low", &dialogsystem::low);
    schema.field("a", &dialogsystem::a);
    schema.field("b", &dialogsystem::b);
    schema.field("c", &dialogsystem::c);
    schema.operation("startdial", &dialogsystem::startdial);
    schema.operation("answer1", &dialogsystem::answer1);
    schema.operation("answer2", &dialogsystem::answer2);
    schema.operation("answer3", &dialogsystem::answer3);
    schema.operation("answer4", &dialogsystem::answer4);
    schema.operation("Card", &dialogsystem::Card);
    schema.operation("end", &dialogsystem::end);
    schema.operation("end1", &dialogsystem::end1);
    schema.operation("redhigh", &dialogsystem::redhigh);
    schema.operation("greenhigh", &dialogsystem::greenhigh);
    schema.operation("bleuhigh", &dialogsystem::bleuhigh);
    schema.operation("redlow", &dialogsystem::redlow);
    schema.operation("greenlow", &dialogsystem::greenlow);
    schema.operation("bleulow", &dialogsystem::bleulow);
    schema.operation("gunchng", &dialogsystem::gunchng);
    schema.operation("khodayar", &dialogsystem::khodayar);
    schema.operation("sasan", &dialogsystem::sasan);
    schema.operation("farbod", &dialogsystem::farbod);
}

void dialogsystem::start() {
    // The field's own value is the fallback for a bar that is not stored yet.
    for (auto [key, value] : {std::pair{&keys::red_bar, &a}, {&keys::green_bar, &b}, {&keys::blue_bar, &c}}) {
        *value = save().get(*key, *value);
        // Only the store is corrected here; the field follows in the next update. Bars can leave
        // the range in play, because raise and lower test the value before the change and not
        // after it: 95 raised by 20 is stored as 115, and becomes 100 at the next start.
        if (*value > bar_top) save().set(*key, bar_top);
        if (*value < 0) save().set(*key, 0);
    }
    if (onstart == "t") startdial();
    // A negative number turns into a huge one here, so the single size test rejects it too.
    const auto icon = std::size_t(quizicon_shower);
    if (quiz_objcet && icon < QUIZ_SPRITE.size()) quiz_objcet->sprite = QUIZ_SPRITE[icon];
}

// Runs each frame, so a change made by an answer reaches the fields, and with them the HUD and the
// limits tested in raise and lower, at the next update.
void dialogsystem::update() {
    a = save().get(keys::red_bar, a);
    b = save().get(keys::green_bar, b);
    c = save().get(keys::blue_bar, c);
    for (auto [shower, value] : {std::pair{&redfactionshower, a}, {&greenfactionshower, b}, {&bluefactionshower, c}}) {
        if (!*shower) continue;
        (*shower)->set_number(value);
        (*shower)->color = faction_colour(value);
    }
}

// Both receivers are optional: a conversation may be animated, written as steps, or both.
void dialogsystem::play(std::string_view trigger) {
    if (animator) animator->set_trigger(trigger);
    if (lines) lines->take(trigger);
}

void dialogsystem::raise(const Bar& bar, int value) {
    // Comes before the counting, so an answer taken again adds neither points nor a good choice.
    if (replaying) return;
    high = value;
    save().add(bar.choices);
    // Tests the field, not the store. Two raises of 20 within one answer, with the field at 90,
    // both pass and store 130.
    if (this->*bar.value >= bar_top) return;
    save().add(bar.key, value);
    if (Text* popup = (this->*bar.popup).get()) {
        popup->object().activate();
        popup->set_text("+" + std::to_string(value));
        popup->color = raised_colour;
    }
}

// Mirrors raise but leaves the count of choices alone. The value is added as it comes, so it has
// to carry its minus sign, which the pop-up then shows without any prefix.
void dialogsystem::lower(const Bar& bar, int value) {
    if (replaying) return;
    low = value;
    if (this->*bar.value <= 0) return;
    save().add(bar.key, value);
    if (Text* popup = (this->*bar.popup).get()) {
        popup->object().activate();
        popup->set_number(value);
        popup->color = lowered_colour;
    }
}

void dialogsystem::redhigh(int value) {
    raise({keys::red_bar, keys::red_choices, &dialogsystem::a, &dialogsystem::redfaction}, value);
}
void dialogsystem::greenhigh(int value) {
    raise({keys::green_bar, keys::green_choices, &dialogsystem::b, &dialogsystem::greenfaction}, value);
}
void dialogsystem::bleuhigh(int value) {
    raise({keys::blue_bar, keys::blue_choices, &dialogsystem::c, &dialogsystem::bluefaction}, value);
}
void dialogsystem::redlow(int value1) {
    lower({keys::red_bar, keys::red_choices, &dialogsystem::a, &dialogsystem::redfaction}, value1);
}
void dialogsystem::greenlow(int value1) {
    lower({keys::green_bar, keys::green_choices, &dialogsystem::b, &dialogsystem::greenfaction}, value1);
}
void dialogsystem::bleulow(int value1) {
    lower({keys::blue_bar, keys::blue_choices, &dialogsystem::c, &dialogsystem::bluefaction}, value1);
}

void dialogsystem::gunchng() {
    // "Gun" holds the gun's number, as the gun shop writes it and the fighter reads it.
    const auto& guns = gunsmithbuy::guns;
    // The result is used without a test, so the gun table has to keep an entry whose select is
    // given_gun. Group and number are stored together, from the same entry.
    const auto gun = std::ranges::find(guns, given_gun, &Gun::select);
    save().set(keys::gun_type, gun->group);
    save().set(keys::gun, gun->number);
}

void dialogsystem::khodayar() {
    mark(save(), keys::khodayar_mark);
}
void dialogsystem::sasan() {
    mark(save(), keys::sasan_mark);
}
void dialogsystem::farbod() {
    mark(save(), keys::farbod_mark);
}

// The steps of a conversation

void read(const Node& node, dialogue_lines::Answer& answer, const Binding& binding) {
    node.allow_keys({"text", "do"});
    read(node["text"], answer.text, binding);
    if (node["do"]) read(node["do"], answer.actions, binding);
}

// Only the name is required. Each other key is read only when present, so a missing one leaves the
// default of Step, which show treats as nothing to offer.
void read(const Node& node, dialogue_lines::Step& step, const Binding& binding) {
    node.allow_keys({"name", "speaker", "portrait", "line", "answers", "card", "go", "entered_by", "on_show"});
    read(node.required("name"), step.name, binding);
    if (node["speaker"]) read(node["speaker"], step.speaker, binding);
    if (node["portrait"]) read(node["portrait"], step.portrait, binding);
    if (node["line"]) read(node["line"], step.line, binding);
    if (node["answers"]) read(node["answers"], step.answers, binding);
    if (node["card"]) read(node["card"], step.card, binding);
    if (const Node& go = node["go"]) {
        // An entry without a text value gets an empty step name, which closes the panel when its
        // trigger comes.
        for (const auto& entry : go.entries()) {
            step.go.emplace_back(entry.key.text(),
                                 entry.value && entry.value.is_text() ? entry.value.text() : std::string());
        }
    }
    if (node["entered_by"]) read(node["entered_by"], step.entered_by, binding);
    if (node["on_show"]) read(node["on_show"], step.on_show, binding);
    // The panel has three answer buttons, and choose sends every number above 2 as answer3, so a
    // fourth answer would have no button or trigger of its own.
    if (step.answers.size() > 3) node["answers"].fail("a step has at most three answers");
}

void dialogue_lines::describe(Schema<dialogue_lines>& schema) {
    schema.field("steps", &dialogue_lines::steps);
    schema.field("panel", &dialogue_lines::panel);
    schema.field("speaker", &dialogue_lines::speaker);
    schema.field("portrait", &dialogue_lines::portrait);
    schema.field("line", &dialogue_lines::line);
    // Numbered from 1, like the number that choose expects.
    schema.fields("answer{}", &dialogue_lines::answer_buttons, 1);
    schema.fields("answer{}_label", &dialogue_lines::answer_labels, 1);
    schema.field("card_button", &dialogue_lines::card_button);
    schema.field("card_label", &dialogue_lines::card_label);
    schema.field("continue_button", &dialogue_lines::continue_button);
    schema.field("conversation", &dialogue_lines::conversation);
    schema.field("on_minigame", &dialogue_lines::on_minigame);
    schema.field("on_close", &dialogue_lines::on_close);
    schema.field("shown", &dialogue_lines::shown);
    schema.operation("choose", &dialogue_lines::choose);
    schema.operation_taking<std::string>("take",
                                         [](dialogue_lines& self, const std::string& trigger) { self.take(trigger); });
}

void dialogue_lines::start() {
    // The conversation may already have opened the first step from its own start, whichever of the
    // two runs first; closing without this test would undo that.
    if (!current()) show(nullptr);
}

// Looks the step up by name each time. A name that matches no step counts as a closed panel.
const dialogue_lines::Step* dialogue_lines::current() const {
    if (shown.empty()) return nullptr;
    const auto found = std::ranges::find(steps, shown, &Step::name);
    return found == steps.end() ? nullptr : &*found;
}

void dialogue_lines::choose(int number) {
    const Step* step = current();
    if (!step || number < 1 || std::size_t(number) > step->answers.size()) return;
    // Taken again after a death has brought the level back, an answer does what it did, but moves no bar twice.
    bool again = false;
    if (auto* visit = CHECKPOINTMNG::instance(scene())) {
        // One record for each object, step and answer: the second answer of step "offer" on object
        // "guard" is "guard/offer/2". Without a checkpoint manager nothing is recorded and every
        // answer counts as new.
        const std::string taken = fmt::format("{}/{}/{}", object().name(), step->name, number);
        again = std::ranges::find(visit->answered, taken) != visit->answered.end();
        if (!again) visit->answered.push_back(taken);
    }
    // Set only around the actions, so that bar changes asked of this conversation return at once
    // while the other actions still run.
    if (conversation) conversation->replaying = again;
    step->answers[std::size_t(number) - 1].actions.fire();
    if (conversation) conversation->replaying = false;
    const std::string trigger = "answer" + std::to_string(number);
    // Through the conversation where there is one, which passes the trigger back to these lines.
    if (!conversation) {
        // With no conversation there is no animator to reach, so the lines take the trigger
        // directly.
        take(trigger);
    } else if (number == 1) {
        conversation->answer1();
    } else if (number == 2) {
        conversation->answer2();
    } else {
        conversation->answer3();
    }
}

void dialogue_lines::take(std::string_view trigger) {
    if (trigger == "start") {
        show(steps.empty() ? nullptr : &steps.front());
        return;
    }
    const Step* step = current();
    // With no step open this is an empty iterator that must not be compared; the tests of step
    // below come first for that reason.
    const auto leads = step ? std::ranges::find(step->go, trigger, &std::pair<std::string, std::string>::first)
                            : std::vector<std::pair<std::string, std::string>>::const_iterator();
    const auto entered = std::ranges::find(steps, trigger, &Step::entered_by);
    // The step's own lead wins over entered_by. A step entered this way returns early, so
    // on_minigame does not fire for it.
    if ((!step || leads == step->go.end()) && entered != steps.end()) {
        show(&*entered);
        return;
    }
    if (!step) return;
    if (trigger == "minigame") on_minigame.fire();
    if (leads != step->go.end()) {
        // An empty or unknown name finds no step and closes the panel. With "answer1" leading to
        // "thanks", the step named "thanks" is shown.
        const auto next = std::ranges::find(steps, leads->second, &Step::name);
        show(next == steps.end() ? nullptr : &*next);
    } else if (trigger == "end" || trigger == "end1" || trigger == "minigame") {
        show(nullptr);
    }
}

void dialogue_lines::show(const Step* step) {
    // Has to be read before shown is overwritten: on_close fires only when something was shown, so
    // closing a closed panel stays silent.
    const bool was_open = !shown.empty();
    shown = step ? step->name : std::string();
    panel.set_active(step != nullptr);
    if (!step) {
        if (was_open) on_close.fire();
        return;
    }
    show_text(speaker.get(), step->speaker);
    if (portrait) portrait->sprite = step->portrait;
    show_text(line.get(), step->line);
    for (std::size_t i = 0; i < answer_buttons.size(); ++i) {
        // Buttons beyond the step's answers are hidden and their labels emptied, so nothing
        // remains from the step before.
        const bool offered = i < step->answers.size();
        answer_buttons[i].set_active(offered);
        show_text(answer_labels[i].get(), offered ? step->answers[i].text : std::string());
    }
    card_button.set_active(!step->card.empty());
    show_text(card_label.get(), step->card);
    continue_button.set_active(step->answers.empty() && step->card.empty());
    // Fired last, so that an event which plays another trigger is not overwritten by this step's
    // texts.
    step->on_show.fire();
}

void DIALCHANGER::describe(Schema<DIALCHANGER>& schema) {
    schema.field("animator", &DIALCHANGER::animator);
    for (const std::string_view trigger : {"D1", "D2", "D3", "END"}) {
        // Each name serves as both the operation and the animator's trigger. The captured view
        // points at a literal, so it stays valid after this function returns.
        schema.operation(trigger, [trigger](DIALCHANGER& self) {
            if (self.animator) self.animator->set_trigger(trigger);
        });
    }
}

void TEXTSHOWER::describe(Schema<TEXTSHOWER>& schema) {
    schema.field("textdone", &TEXTSHOWER::textdone);
    schema.field("textplace", &TEXTSHOWER::textplace);
    schema.field("textshower", &TEXTSHOWER::textshower);
    schema.field("textshower1", &TEXTSHOWER::textshower1);
    schema.field("textshower2", &TEXTSHOWER::textshower2);
    schema.field("a", &TEXTSHOWER::a);
}

// A stored path that matches none of the letters leaves the number the scene gave. With a at "f"
// and the eighth path at "R", textshower1 becomes 1 and the second text is shown.
void TEXTSHOWER::start() {
    const std::string& third = save().get(keys::story_path(3));
    if (third == "B") textshower = 1;
    if (third == "G") textshower = 0;
    const std::string& eighth = save().get(keys::story_path(8));
    if (eighth == "G") textshower1 = 0;
    if (eighth == "R") textshower1 = 1;
    if (eighth == "B") textshower1 = 2;
    const std::string& sixth = save().get(keys::story_path(6));
    if (sixth == "G") textshower2 = 0;
    if (sixth == "B") textshower2 = 1;

    // Stays -1 when a is none of the three letters, and then no text is written.
    int index = -1;
    if (a == "t") index = textshower;
    if (a == "f") index = textshower1;
    if (a == "k") index = textshower2;
    // An index past the texts is a slip of the scene: the place keeps what it holds.
    if (index >= 0 && std::size_t(index) < textdone.size()) show_text(textplace.get(), textdone[std::size_t(index)]);
}

}  // namespace razmgah
