/*
 * Shows the skin and quest figure whose numbers are stored in the save. Each component reads its
 * number once, in start, and leaves the scene as it is if the number is out of range. For
 * skinshow, figure_runs ties three orders together: field names, places in figures and skin
 * numbers. The quest figure is either one of several objects already in the scene or one spawned
 * from a template.
 */
#include "gear/skins.hpp"

#include <cmath>

#include "platform/animation/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/gear.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// skinshow's fields, each with the first skin that shows it.
struct FigureRun {
    // The pattern is filled with first_number and the numbers after it, while the skins count up
    // from first_skin in step.
    const char* pattern;
    int first_number, count, first_skin;
};
// The counts add up to skin_count, and the runs cover skins 0 to 34 once each. Moving a run moves
// its fields' places in figures as well.
constexpr FigureRun figure_runs[] = {
    {"skin{}", 1, 13, 1},  {"skinb{}", 1, 2, 18}, {"skinf{}", 1, 1, 0},  {"skinf{}", 2, 4, 14},
    {"skin{}", 14, 6, 20}, {"skinb{}", 3, 4, 26}, {"skinr{}", 1, 3, 30}, {"skin{}", 20, 2, 33},
};

constexpr int figure_count = 3;

}  // namespace

// Here field is the number of fields in the runs already passed. Skin 15 falls in the fourth run,
// after 13 + 2 + 1 = 16 fields, and gives 16 + 15 - 14 = 17, which is skinf3.
int figure_of_skin(int skin) {
    int field = 0;
    for (const FigureRun& run : figure_runs) {
        if (skin >= run.first_skin && skin < run.first_skin + run.count) return field + skin - run.first_skin;
        field += run.count;
    }
    return -1;
}

// Fields are bound in the order of the runs, the same order figure_of_skin counts in. Each
// accessor captures its own copy of field, since the counter moves on.
void skinshow::describe(Schema<skinshow>& schema) {
    std::size_t field = 0;
    for (const FigureRun& run : figure_runs) {
        for (int number = run.first_number; number < run.first_number + run.count; ++number, ++field) {
            schema.field_at<Ref<SceneObject>>(numbered(run.pattern, number),
                                              [field](skinshow& self) { return &self.figures[field]; });
        }
    }
}

void skinshow::start() {
    const int shown = figure_of_skin(save().get(keys::skin));
    if (shown < 0) return;
    for (int field = 0; field < skin_count; ++field) figures[std::size_t(field)].set_active(field == shown);
}

void skinpicshow::describe(Schema<skinpicshow>& schema) {
    schema.field("skin", &skinpicshow::skin);
    schema.field("userProfile", &skinpicshow::userProfile);
    schema.field("a", &skinpicshow::a);
}

// The stored number is kept in a even when it is out of range; only the picture is then left
// unchanged.
void skinpicshow::start() {
    a = save().get(keys::skin);
    if (a < 0 || a >= std::ssize(skin)) return;
    if (userProfile) userProfile->sprite = skin[std::size_t(a)];
}

void questmanskinshow::describe(Schema<questmanskinshow>& schema) {
    schema.fields("skin{}", &questmanskinshow::figures, 1);
    // Names count from 1 but stored figures from 0, so skinset1 stores 0.
    for (int figure = 0; figure < figure_count; ++figure) {
        schema.operation(numbered("skinset{}", figure + 1), [figure](questmanskinshow& self) { self.choose(figure); });
    }
}

void questmanskinshow::start() {
    const int shown = save().get(keys::quest_giver_skin);
    if (shown < 0 || shown >= figure_count) return;
    for (int figure = 0; figure < figure_count; ++figure) figures[std::size_t(figure)].set_active(figure == shown);
}

// Only the save changes here; the objects on view are switched in start.
void questmanskinshow::choose(int figure) {
    save().set(keys::quest_giver_skin, figure);
}

void questmanplshow::describe(Schema<questmanplshow>& schema) {
    schema.field("parent", &questmanplshow::parent);
    schema.field("skin", &questmanplshow::skin);
    schema.field("a", &questmanplshow::a);
    schema.field("b", &questmanplshow::b);
    schema.field("c", &questmanplshow::c);
    schema.field("animatename", &questmanplshow::animatename);
    schema.field("rot", &questmanplshow::rot);
}

// With a number out of range or an empty template it returns before the player's object is
// reached, so b and c then have no effect.
void questmanplshow::start() {
    a = save().get(keys::quest_giver_skin);
    if (a < 0 || a >= std::ssize(skin) || !skin[std::size_t(a)]) return;
    // Without a parent the figure is placed at the origin. The cosine then multiplies the
    // template's own width: rot 0 keeps it, 60 halves it and 180 mirrors it.
    made = scene().spawn(skin[std::size_t(a)], parent ? parent->world_position() : Vec2{});
    // A flat figure that is turned shows only its foreshortened width.
    if (made) made->scale.x *= std::cos(radians(float(rot)));
    SceneObject* player = scene().find_tagged(tags::player);
    if (!player) return;
    if (b == 1) {
        if (auto* animator = player->get<Animator>()) {
            try {
                animator->use_machine(animatename);
            } catch (const ContentError& error) {
                // Without a machine the figure keeps still.
                log_debug("questmanplshow: {}", error.what());
                animator->set_enabled(false);
            }
        }
    }
    // This replaces the scale the player's object had instead of multiplying it.
    if (c == 1) player->scale = {2, 2};
}

}  // namespace razmgah
