/*
 * Delayed actions that are mostly asked for again in every frame, through after() or a timed
 * routine. A component that must act once therefore removes itself when its wait ends, while those
 * that hide objects go on repeating and so keep them hidden.
 */
#include "world/timers.hpp"

#include "fighter/player_movement.hpp"

#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/ui/image.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

constexpr float full_bar_pause = 2;

constexpr std::pair<std::string_view, float> progress_steps[] = {
    {"add0dot5", 0.05F}, {"add01", 0.1F}, {"add02", 0.2F}, {"add03", 0.3F}, {"add05", 0.5F}, {"add10", 1.0F},
};

}  // namespace

void disableOnPressure::describe(Schema<disableOnPressure>& schema) {
    schema.field("thishappend", &disableOnPressure::thishappend);
}

void DoEvent::describe(Schema<DoEvent>& schema) {
    describe_delay(schema);
}

void adad::describe(Schema<adad>& schema) {
    schema.field("enemyend", &adad::enemyend);
    schema.field("adds", &adad::adds);
    schema.field("thishappend", &adad::thishappend);
    for (const auto& [name, step] : progress_steps) {
        // The amounts add up in adds, which is not capped here: two calls of "add05" bring it to 1
        // and fill the bar.
        schema.operation(name, [amount = step](adad& self) { self.adds += amount; });
    }
}

void adad::update() {
    if (enemyend) enemyend->set_fill_amount(adds);
    if (adds < 1) return;
    // A full bar asks for this wait in each frame, so remove() is what keeps the event to one
    // firing.
    after(full_bar_pause, [this] {
        thishappend.fire();
        remove();
    });
}

void Ondestroy::describe(Schema<Ondestroy>& schema) {
    schema.field("tick1", &Ondestroy::tick1);
}

void disable::describe(Schema<disable>& schema) {
    schema.field("bldeffect", &disable::bldeffect);
    schema.field("sec", &disable::sec);
    schema.field("a", &disable::a);
}

// With "t" and a sec of 4, one call hides the object at 4 seconds, along with the blood effect,
// and again at 8. Otherwise it hides it once, at 4.
TimedRoutine disable::hide_later() {
    if (bldeffect == "t") {
        co_await seconds(sec);
        if (auto* blood = scene().find<bloodeffect>()) blood->TURNEFFECTOF();
        a.deactivate();
    }
    co_await seconds(sec);
    a.deactivate();
}

void disablelist::describe(Schema<disablelist>& schema) {
    schema.field("sec", &disablelist::sec);
    schema.field("a", &disablelist::a);
}

void disablelist::update() {
    after(sec, [this] { set_all_active(a, false); });
}

void destroys::describe(Schema<destroys>& schema) {
    schema.field("destroyTime", &destroys::destroyTime);
}

// Takes the first child until none is left, since set_parent changes the very list that a plain
// loop would be walking.
void detach::start() {
    while (!object().children().empty()) object().children().front()->set_parent(nullptr);
}

}  // namespace razmgah
