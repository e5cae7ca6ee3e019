#include "weapon_shop/prefs_saver.hpp"

#include <initializer_list>

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

struct ClassFlag {
    FlagKey flag;
    bool carried;
};

// A weapon row's three keys, in one of the two hands.
struct WeaponKeys {
    IntKey item, colour;
    FloatKey weight;
};
constexpr WeaponKeys melee{keys::melee_weapon, keys::melee_weapon_colour, keys::melee_weapon_weight};
constexpr WeaponKeys secondary{keys::secondary_weapon, keys::secondary_weapon_colour, keys::secondary_weapon_weight};

// Only the flags named change. Those left alone come after these in the order that each reader of the flags takes
// the first carried one, so the fighter still holds the weapon given; an older "t" among them stays.
void give(SaveStore& save, std::initializer_list<ClassFlag> flags, const WeaponKeys& hand, int item, int colour,
          float weight) {
    for (const ClassFlag& flag : flags) save.set(flag.flag, flag.carried);
    save.set(hand.item, item);
    save.set(hand.colour, colour);
    save.set(hand.weight, weight);
}

}  // namespace

void PREFS_SAVER::describe(Schema<PREFS_SAVER>& schema) {
    schema.field("prefsname", &PREFS_SAVER::prefsname);
    schema.field("prefsvalue", &PREFS_SAVER::prefsvalue);
    schema.field("prefsint", &PREFS_SAVER::prefsint);
    schema.operation("prefsave", &PREFS_SAVER::prefsave);
    schema.operation("prefsaveInt", &PREFS_SAVER::prefsaveInt);
    schema.operation("potk0slct", &PREFS_SAVER::potk0slct);
    schema.operation("knife0slct", &PREFS_SAVER::knife0slct);
    schema.operation("shotyslct", &PREFS_SAVER::shotyslct);
}

void PREFS_SAVER::prefsave() {
    save().write(prefsname, prefsvalue);
}

void PREFS_SAVER::prefsaveInt() {
    save().write(prefsname, prefsint);
}

void PREFS_SAVER::potk0slct() {
    give(save(),
         {{keys::carries_axe, false},
          {keys::carries_big_weapon, true},
          {keys::carries_knife, false},
          {keys::carries_sword, false}},
         melee, 11, 34, 5.0F);
}

void PREFS_SAVER::knife0slct() {
    give(save(),
         {{keys::carries_axe, false},
          {keys::carries_big_weapon, false},
          {keys::carries_knife, true},
          {keys::carries_sword, false}},
         melee, 7, 23, 1.0F);
}

void PREFS_SAVER::shotyslct() {
    give(save(), {{keys::carries_shotgun, true}, {keys::carries_bow, false}, {keys::carries_staff, false}}, secondary,
         8, 25, 4.5F);
}

}  // namespace razmgah
