/*
 * Saves which way the player takes at each fork of the story and plays out the consequences.
 * finalchoice writes a letter for a fork, while finalchoiceresult and npc_event read it back and
 * show objects or fire events to match. The letters tested are "G", "D", "B" and, for some events,
 * "R"; the save is the only link between these components here. The endings also depend on the
 * saved colour bars, which are compared with the limits below.
 */
#include "story/choices.hpp"

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/progress.hpp"

namespace razmgah {
namespace {

// Used with both signs: the bar has to reach 120 to open one lock and -120 to open the other.
constexpr int extreme_score = 120;
constexpr int green_ending = 50;
constexpr int red_ending = 70;
constexpr int blue_ending = 70;
// Measured on the green bar, like green_ending, and not on a bar of its own.
constexpr int farid_ending = 90;

// One fork's reactions, by the way taken: good, default, bad and red. An empty place has none.
struct Reactions {
    // The events are pointers to members, so one constant table serves every npc_event, and
    // start() applies them to its own object. `red` defaults to null, which lets rows without a
    // red way leave it out.
    int fork;
    WiredEvent npc_event::*good;
    WiredEvent npc_event::*def;
    WiredEvent npc_event::*bad;
    WiredEvent npc_event::*red = nullptr;
};

// clang-format off
constexpr Reactions reactions[] = {
    {1, &npc_event::hootanevent, nullptr, &npc_event::hootaneventbad},
    {2, &npc_event::naderevent, &npc_event::nadereventdef, &npc_event::nadereventbad},
    {3, &npc_event::meryeventgood, nullptr, &npc_event::meryeventbad},
    {4, &npc_event::borzoeventgood, nullptr, &npc_event::borzoeventbad},
    {5, &npc_event::bijangoodevent, &npc_event::bijandefevent, &npc_event::bijanbadevent},
    {6, &npc_event::kiandokhtgoodevent, nullptr, &npc_event::kiandokhtbadevent},
    {7, &npc_event::siavashgoodevent, &npc_event::siavashdefevent, &npc_event::siavashbadevent},
    {8, &npc_event::lasteventG, nullptr, &npc_event::lasteventB, &npc_event::lasteventR},
};
// clang-format on

// Shows the consequence of the way taken and hides the others; a way of its own where there is one.
void show_consequence(std::string_view way, const Ref<SceneObject>& good, const Ref<SceneObject>& bad) {
    if (way == "G") {
        good.activate();
        bad.deactivate();
    } else if (way == "D" || way == "B") {
        // The default way has no object of its own at these forks and shares the bad one. With any
        // other value, such as a fork not yet taken, both objects stay as they are.
        bad.activate();
        good.deactivate();
    }
}

}  // namespace

void finalchoice::describe(Schema<finalchoice>& schema) {
    schema.field("a", &finalchoice::a);
    schema.field("badlock", &finalchoice::badlock);
    schema.field("goodlock", &finalchoice::goodlock);
    schema.operation("Finalgood", &finalchoice::Finalgood);
    schema.operation("Finaldef", &finalchoice::Finaldef);
    schema.operation("Finalbad", &finalchoice::Finalbad);
    schema.operation("Finalgoodpart2", &finalchoice::Finalgoodpart2);
    schema.operation("Finaldefpart2", &finalchoice::Finaldefpart2);
    schema.operation("Finalbadpart2", &finalchoice::Finalbadpart2);
    schema.operation("Finalgoodpart3", &finalchoice::Finalgoodpart3);
    schema.operation("Finaldefpart3", &finalchoice::Finaldefpart3);
    schema.operation("Finalbadpart3", &finalchoice::Finalbadpart3);
}

void finalchoice::start() {
    // The value that `a` already holds is passed as the fallback for a save without this bar.
    a = save().get(keys::final_choice_bar, a);
}

void finalchoice::update() {
    // Checked in every frame, so a lock opens as soon as the bar gets there. Nothing here closes
    // it again if the bar falls back.
    if (a >= extreme_score) goodlock.deactivate();
    if (a <= -extreme_score) badlock.deactivate();
}

void finalchoice::choose(int fork, std::string_view way) const {
    // The way is stored as given, so it must be one of the letters that the readers compare with;
    // they pass over anything else.
    save().set(keys::story_path(fork), way);
}

void finalchoiceresult::describe(Schema<finalchoiceresult>& schema) {
    schema.field("good", &finalchoiceresult::good);
    schema.field("def", &finalchoiceresult::def);
    schema.field("bad", &finalchoiceresult::bad);
    schema.field("good1", &finalchoiceresult::good1);
    schema.field("bad1", &finalchoiceresult::bad1);
    schema.field("good2", &finalchoiceresult::good2);
    schema.field("bad2", &finalchoiceresult::bad2);
    schema.operation("PART3", &finalchoiceresult::PART3);
    schema.operation("PART4", &finalchoiceresult::PART4);
}

void finalchoiceresult::update() {
    const std::string& way = save().get(keys::story_path(2));
    // Until fork 2 has a known way, the three objects keep the state the scene gave them. After
    // that, exactly one way is on, and a change in the save shows in the next frame.
    if (way != "G" && way != "D" && way != "B") return;
    good.set_active(way == "G");
    def.set_active(way == "D");
    bad.set_active(way == "B");
}

void finalchoiceresult::PART3() {
    // The numbers in the names are not those of the forks: fork 3 uses good2 and bad2, and fork 4
    // uses good1 and bad1.
    show_consequence(save().get(keys::story_path(3)), good2, bad2);
}

void finalchoiceresult::PART4() {
    show_consequence(save().get(keys::story_path(4)), good1, bad1);
}

void npc_event::describe(Schema<npc_event>& schema) {
    schema.field("hootanevent", &npc_event::hootanevent);
    schema.field("hootaneventbad", &npc_event::hootaneventbad);
    schema.field("naderevent", &npc_event::naderevent);
    schema.field("nadereventdef", &npc_event::nadereventdef);
    schema.field("nadereventbad", &npc_event::nadereventbad);
    schema.field("meryeventgood", &npc_event::meryeventgood);
    schema.field("meryeventbad", &npc_event::meryeventbad);
    schema.field("borzoeventgood", &npc_event::borzoeventgood);
    schema.field("borzoeventbad", &npc_event::borzoeventbad);
    schema.field("bijangoodevent", &npc_event::bijangoodevent);
    schema.field("bijandefevent", &npc_event::bijandefevent);
    schema.field("bijanbadevent", &npc_event::bijanbadevent);
    schema.field("kiandokhtgoodevent", &npc_event::kiandokhtgoodevent);
    schema.field("kiandokhtbadevent", &npc_event::kiandokhtbadevent);
    schema.field("siavashgoodevent", &npc_event::siavashgoodevent);
    schema.field("siavashdefevent", &npc_event::siavashdefevent);
    schema.field("siavashbadevent", &npc_event::siavashbadevent);
    schema.field("lasteventG", &npc_event::lasteventG);
    schema.field("lasteventB", &npc_event::lasteventB);
    schema.field("lasteventR", &npc_event::lasteventR);
    schema.field("LASTREDEVENT", &npc_event::LASTREDEVENT);
    schema.field("LASTREDEVENT2", &npc_event::LASTREDEVENT2);
    schema.field("ENDINGEVENTBAD", &npc_event::ENDINGEVENTBAD);
    schema.field("ENDINGEVENTFARID", &npc_event::ENDINGEVENTFARID);
}

void npc_event::start() {
    for (const Reactions& row : reactions) {
        const std::string& way = save().get(keys::story_path(row.fork));
        WiredEvent npc_event::*event = nullptr;
        if (way == "G") event = row.good;
        if (way == "D") event = row.def;
        if (way == "B") event = row.bad;
        if (way == "R") event = row.red;
        // Stays null for a fork with no known way and for a way without a reaction. "D" at fork 3
        // fires nothing, for example, while "R" at fork 8 fires lasteventR. Events go off in the
        // order of the table, so a later fork's event acts on what the earlier ones left.
        if (event) (this->*event).fire();
    }
    if (save().get(keys::ending) == "R") {
        // The two conditions are independent, so with the red ending both events, one or neither
        // can fire.
        if (save().get(keys::story_path(1)) == "G") LASTREDEVENT.fire();
        if (save().get(keys::story_path(6)) == "B") LASTREDEVENT2.fire();
    }
    // One of these two fires at every start, whatever ways were taken: a green bar of 89 gives the
    // bad event and 90 the other. They come last, after all the reactions above.
    if (save().get(keys::green_bar) < farid_ending) {
        ENDINGEVENTBAD.fire();
    } else {
        ENDINGEVENTFARID.fire();
    }
}

void ENDINGEVENT::describe(Schema<ENDINGEVENT>& schema) {
    schema.field("A", &ENDINGEVENT::A);
    schema.field("B", &ENDINGEVENT::B);
    schema.field("C", &ENDINGEVENT::C);
}

void ENDINGEVENT::start() {
    // Each bar is judged by itself, so several objects can be hidden together. With green 50, red
    // 69 and blue 70, A and C go and B stays. The bars are read only at the start, so a later
    // change has no effect until this runs again.
    if (save().get(keys::green_bar) >= green_ending) A.deactivate();
    if (save().get(keys::red_bar) >= red_ending) B.deactivate();
    if (save().get(keys::blue_bar) >= blue_ending) C.deactivate();
}

}  // namespace razmgah
