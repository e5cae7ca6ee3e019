/*
 * Runs the three puzzles and reports each solution through a wired event or an object that is
 * shown. puzzle_manager draws a hint and deals the pots at the start, then answers which colour a
 * slot holds and whether it is the hinted one. onenterchangepos turns its object from trigger
 * contacts and checks the angle each frame, while lettermanager watches a count in the save.
 */
#include "world/puzzles.hpp"

#include <algorithm>
#include <cmath>

#include "platform/clock/random.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/settings.hpp"
#include "shell/tags.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

constexpr float solved_delay = 1;
// Hints and pots list the colours in different orders, so an index into one must not be used on
// the other: "g" is hint 1 but pot 2.
constexpr std::string_view hint_colours[] = {"b", "g", "r"};
constexpr std::string_view pot_colours[] = {"r", "b", "g"};
constexpr float easy_slack = 5;  // degrees on each side of the window
constexpr tags::Tag nobody = "NPlayer";
constexpr int letters_wanted = 5;

}  // namespace

void puzzle_manager::describe(Schema<puzzle_manager>& schema) {
    schema.field("hints", &puzzle_manager::hints);
    schema.field("a", &puzzle_manager::a);
    schema.fields("pot{}", &puzzle_manager::pots, 1);
    schema.fields("p{}", &puzzle_manager::colours, 1);
    schema.field("thishappend", &puzzle_manager::thishappend);
    schema.operation("ONdone", &puzzle_manager::ONdone);
}

void puzzle_manager::start() {
    draw_hint();
    deal_pots();
}

void puzzle_manager::draw_hint() {
    show_one_more(hints, random());
    // The hinted colour is read back from the first hint that is active; if none is, a keeps its
    // old value.
    const auto shown = std::ranges::find_if(hints, [](const auto& hint) { return hint && hint->active(); });
    if (shown != hints.end()) a = hint_colours[shown - hints.begin()];
}

// Each colour drawn is struck from the list, so the three slots always get three different ones.
// If slot 0 draws 2, slot 1 chooses between 0 and 1.
void puzzle_manager::deal_pots() {
    std::vector<int> left{0, 1, 2};
    for (std::size_t slot = 0; slot < pots.size(); ++slot) {
        colours[slot] = random().pick(left);
        std::erase(left, colours[slot]);
        pots[slot][std::size_t(colours[slot])].activate();
    }
}

void puzzle_manager::ONdone() {
    after(solved_delay, [this] { thishappend.fire(); });
}

std::string puzzle_manager::colour_in(const std::string& slot) const {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (slot == std::to_string(i)) return std::to_string(colours[i]);
    }
    return slot;
}

// With a at "b" only "1" matches, the place of blue among the pots. An unknown colour in a matches
// nothing.
bool puzzle_manager::is_hinted(std::string_view colour_index) const {
    const auto* hinted = std::ranges::find(pot_colours, a);
    return hinted != std::end(pot_colours) && colour_index == std::to_string(hinted - pot_colours);
}

void onenterchangepos::describe(Schema<onenterchangepos>& schema) {
    schema.field("boxy", &onenterchangepos::boxy);
    schema.field("holder", &onenterchangepos::holder);
    schema.field("obj", &onenterchangepos::obj);
    schema.field("obj1", &onenterchangepos::obj1);
    schema.field("MN", &onenterchangepos::MN);
    schema.field("MX", &onenterchangepos::MX);
    schema.field("A", &onenterchangepos::A);
    schema.operation("MatchUp", &onenterchangepos::MatchUp);
}

void onenterchangepos::start() {
    if (save().get(keys::difficulty) == keys::difficulty_easy) {
        MN -= easy_slack;
        MX += easy_slack;
    }
    A = tags::player;
}

void onenterchangepos::update() {
    if (!obj) return;
    // Brings any angle into one turn, negative ones too: 725 gives 5 and -30 gives 330. The
    // object's own rotation is left to grow.
    holder = obj->rotation - 360 * std::floor(obj->rotation / 360);
    obj1.set_active(MN <= holder && holder <= MX);
}

void onenterchangepos::on_trigger_stay(Collider& other) {
    if (obj && other.object().has_tag(A)) obj->rotation += 1;
}

void onenterchangepos::MatchUp() {
    if (boxy) boxy->set_enabled(false);
    // The player's tag then no longer passes the test in on_trigger_stay(), while update() goes on
    // showing obj1 by the angle.
    A = nobody;
}

void lettermanager::describe(Schema<lettermanager>& schema) {
    schema.field("thishappend", &lettermanager::thishappend);
}

void lettermanager::update() {
    if (save().get(keys::puzzle_letters) >= letters_wanted) after(solved_delay, [this] { thishappend.fire(); });
}

}  // namespace razmgah
