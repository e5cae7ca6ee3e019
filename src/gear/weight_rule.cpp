/*
 * Adds up the stored weights of gear, weapons and two stones, then derives the fighter's health
 * and speed from the distance to the pivot. onstart does all of this in one pass: it reads the
 * save, writes the total, corrects it for the shield, and writes health and speed while filling
 * the panel's texts. It runs at start and as an operation, so a weight changed later counts only
 * after another run. update merely keeps pl_or_showcase opposite to the panel.
 */
#include "gear/weight_rule.hpp"

#include <fmt/core.h>

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/gear.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

// Knives and clubs are held in both hands, so the shield stays behind.
bool leaves_shield_behind(int weapon) {
    // Both ends count: weapons 7 and 14 leave the shield, 6 and 15 keep it.
    return weapon >= 7 && weapon <= 14;
}

void colour_by_weight(Image* icon, float weight) {
    if (!icon) return;
    // The bands leave gaps that weights in halves never fall into; there the icon keeps its colour.
    const double wide = weight;
    // Worked through the tests: 20.5 stops here, 20 reaches the band from 14.01 to 20.01, 14 falls
    // through to the last one, and 26.25 matches none.
    if (weight <= 26 && wide >= 20.01) {
        icon->color = Color::bytes(209, 135, 136);
    } else if (weight >= 26.5F) {
        icon->color = Color::bytes(190, 49, 51);
    } else if (wide >= 14.01 && wide <= 20.01) {
        icon->color = Color::bytes(132, 179, 149);
    } else if (weight <= 14) {
        icon->color = Color::bytes(49, 190, 101);
    }
}

// health_label goes with the change h and speed_label with the change i.
struct Explanation {
    std::string_view line, health_label, speed_label;
};

constexpr Explanation heavy{
    "وزن ست و لباس هاي شما بالاتر از 20 است مقداري به جان شما اضافه ميشود و مقداري از سرعت شما کم ميشود",
    "مقدار جان اضافه شده به شما", "مقدار سرعت کم شده از شما"};
constexpr Explanation light{
    "وزن ست و لباس هاي شما کمتر از 20 است مقداري به سرعت شما اضافه ميشود و مقداري از جان شما کم ميشود",
    "مقدار جان کم شده از شما", "مقدار سرعت اضافه شده به شما"};
// Both changes are 0 in this case, and both labels are the ones for a gain.
constexpr Explanation even{"وزن شما دقیقا 20 است جان و سرعت شما تغییری نمیکند", "مقدار جان اضافه شده به شما",
                           "مقدار سرعت اضافه شده به شما"};

}  // namespace

// Negative zero compares equal to 0, so it returns here and loses its sign.
std::string plain_number(float value) {
    if (value == 0) return "0";
    return fmt::format("{}", value);
}

void Armor_Vazn::describe(Schema<Armor_Vazn>& schema) {
    schema.field("wep", &Armor_Vazn::wep);
    schema.field("a0", &Armor_Vazn::a0);
    schema.field("a", &Armor_Vazn::a);
    schema.field("b0", &Armor_Vazn::b0);
    schema.field("b", &Armor_Vazn::b);
    schema.field("c0", &Armor_Vazn::c0);
    schema.field("c", &Armor_Vazn::c);
    schema.field("d0", &Armor_Vazn::d0);
    schema.field("d", &Armor_Vazn::d);
    schema.field("e0", &Armor_Vazn::e0);
    schema.field("e", &Armor_Vazn::e);
    schema.field("f", &Armor_Vazn::f);
    schema.field("g", &Armor_Vazn::g);
    schema.field("h", &Armor_Vazn::h);
    schema.field("i", &Armor_Vazn::i);
    schema.field("j", &Armor_Vazn::j);
    schema.field("k", &Armor_Vazn::k);
    schema.field("vaznicon", &Armor_Vazn::vaznicon);
    schema.field("vazn_txt", &Armor_Vazn::vazn_txt);
    schema.field("vazntext", &Armor_Vazn::vazntext);
    schema.field("vazntext1", &Armor_Vazn::vazntext1);
    schema.field("vazntext2", &Armor_Vazn::vazntext2);
    schema.field("vazn_txt1", &Armor_Vazn::vazn_txt1);
    schema.field("vazn_txt2", &Armor_Vazn::vazn_txt2);
    schema.field("vazn_txt3", &Armor_Vazn::vazn_txt3);
    schema.field("vazn_txt4", &Armor_Vazn::vazn_txt4);
    schema.field("potkORknifeTXT", &Armor_Vazn::potkORknifeTXT);
    schema.field("pl_or_showcase", &Armor_Vazn::pl_or_showcase);
    schema.field("vaznpanel", &Armor_Vazn::vaznpanel);
    schema.operation("onstart", &Armor_Vazn::onstart);
}

// Without a panel set, pl_or_showcase stays shown.
void Armor_Vazn::update() {
    const SceneObject* panel = vaznpanel;
    pl_or_showcase.set_active(!panel || !panel->active());
}

void Armor_Vazn::onstart() {
    wep = save().get(keys::melee_weapon);
    a0 = save().get(keys::gear_weight(keys::cape_slot));
    a = save().get(keys::gear_weight(keys::armor_slot));
    b0 = save().get(keys::melee_weapon_weight);
    b = save().get(keys::gear_weight(keys::pants_slot));
    c0 = save().get(keys::secondary_weapon_weight);
    c = save().get(keys::gear_weight(keys::glove_slot));
    // Stone 2 takes 3 off the weight and stone 3 adds 3, so wearing both cancels out.
    d0 = save().get(keys::stone_equipped(2)) ? -3.0F : 0.0F;
    d = save().get(keys::gear_weight(keys::boot_slot));
    e0 = save().get(keys::stone_equipped(3)) ? 3.0F : 0.0F;
    e = save().get(keys::gear_weight(keys::helmet_slot));
    f = save().get(keys::gear_weight(keys::shield_slot));

    const float sum = a + b + c + d + e + f + a0 + b0 + c0 + d0;
    // g holds two values in turn: the full total, saved at once, and then the weight without an
    // unused shield. The save must come before the subtraction. With weapon 8, a shield of 4 and a
    // total of 23, 23 is saved and 19 is shown.
    g = e0 + sum;
    // The fighter's controller counts the shield whatever is held; only the panel leaves it out.
    save().set(keys::total_weight, g);
    const bool shieldless = leaves_shield_behind(wep);
    potkORknifeTXT.set_active(shieldless);
    // Everything below uses this reduced g, including the health and speed that are saved.
    if (shieldless) g -= f;
    show_text(vazn_txt, plain_number(g));
    colour_by_weight(vaznicon, g);

    const Explanation* told = &even;
    // The changes are cleared first because the fields still hold the last run's values, and
    // neither branch sets them at exactly 20.
    h = i = 0;
    if (g > pivot) {
        told = &heavy;
        h = g - pivot;
        i = -h;
    } else if (g < pivot) {
        // The two changes are always opposite: a weight of 19 gives i = 1 and h = -1, one more
        // speed and one less health.
        told = &light;
        i = pivot - g;
        h = -i;
    }
    show_text(vazntext, told->line);
    show_text(vazntext1, told->health_label);
    show_text(vazntext2, told->speed_label);
    // The skill values are only read, and the sums go to separate keys, so running this again
    // starts from the same base instead of adding the change twice.
    j = save().get(keys::fighter_skill_health) + h;
    k = save().get(keys::fighter_skill_speed) + i;
    save().set(keys::fighter_health, j);
    save().set(keys::fighter_speed, k);
    show_text(vazn_txt1, plain_number(h));
    show_text(vazn_txt2, plain_number(i));
    show_text(vazn_txt3, plain_number(j));
    show_text(vazn_txt4, plain_number(k));
}

}  // namespace razmgah
