/*
 * Sells potions from a single table: `describe` makes one operation of each row, and each
 * operation leads to `buy`. There the coins and the fighter's state are tested first, `purchase`
 * then settles the payment, and only after that is the button hidden and the effect applied.
 * `update` renews the reference to the fighter every frame, and the later steps rely on it.
 * Effects go partly into the fighter's own values and partly into the save.
 */
#include "survival/horde_shop.hpp"

#include "fighter/gun_hud.hpp"
#include "fighter/player_movement.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

using Effect = HordeManager::Effect;

// The gun classes in the order in which the fighter takes its magazine, and whether a potion can add to it: the
// pistol's and the musket's magazines are never raised.
struct GunClass {
    FlagKey flag;
    bool raised;
};
constexpr GunClass gun_classes[] = {
    {keys::carries_shotgun, true},     {keys::carries_staff, true},   {keys::carries_bow, true},
    {keys::carries_blunderbuss, true}, {keys::carries_pistol, false}, {keys::carries_musket, false},
};

// Pairs a button's field name with its member, so that `describe` and `button_of` work from the
// same list.
struct ButtonField {
    std::string_view name;
    Ref<SceneObject> HordeManager::*member;
};
constexpr ButtonField button_fields[] = {
    {"healS", &HordeManager::healS},   {"healM", &HordeManager::healM},   {"healL", &HordeManager::healL},
    {"healXL", &HordeManager::healXL}, {"speedS", &HordeManager::speedS}, {"speedM", &HordeManager::speedM},
    {"speedL", &HordeManager::speedL}, {"ammoM", &HordeManager::ammoM},   {"ammoL", &HordeManager::ammoL},
    {"ammoSP", &HordeManager::ammoSP},
};

}  // namespace

// The speed rows have amount 0 because `apply` works through their size key instead. The other
// rows leave the size key empty, as it is read for speed alone. `HEALMEDIUM`, for example, costs
// 50 coins and gives 30 health.
const std::array<HordeManager::Potion, 9> HordeManager::potions{{
    {"HEALSMALL", "healS", 25, Effect::heal, 15, ""},
    {"HEALMEDIUM", "healM", 50, Effect::heal, 30, ""},
    {"HEALLARGE", "healL", 75, Effect::heal, 50, ""},
    {"HEALXLARGE", "healXL", 90, Effect::heal, 80, ""},
    {"SpeedSMALL", "speedS", 25, Effect::speed, 0, keys::small_speed_potion.name()},
    {"SpeedMEDIUM", "speedM", 50, Effect::speed, 0, keys::medium_speed_potion.name()},
    {"SpeedLARGE", "speedL", 75, Effect::speed, 0, keys::large_speed_potion.name()},
    {"AMMOMEDIUM", "ammoM", 25, Effect::ammunition, 3, ""},
    {"AMMOLARGE", "ammoL", 50, Effect::ammunition, 6, ""},
}};

void HordeManager::describe(Schema<HordeManager>& schema) {
    describe_store(schema);
    schema.field("exirsnd", &HordeManager::exirsnd);
    schema.field("ammosnd", &HordeManager::ammosnd);
    schema.field("player", &HordeManager::player);
    for (const ButtonField& button : button_fields) schema.field(button.name, button.member);
    for (const Potion& potion : potions) {
        // Capturing the row by reference is sound because `potions` is a static array that stays
        // in place for the whole program.
        schema.operation(potion.operation, [&potion](HordeManager& self) { self.buy(potion); });
    }
}

void HordeManager::update() {
    StoreMain::update();
    player = scene().find_tagged(tags::player);
}

// Resolves the row's button name to the member of this instance. The names in `potions` must match
// those in `button_fields`, since a name without a match yields `ammoSP`.
Ref<SceneObject>& HordeManager::button_of(const Potion& potion) {
    for (const ButtonField& button : button_fields) {
        if (button.name == potion.button) return this->*button.member;
    }
    return ammoSP;
}

bool HordeManager::can_use(const Potion& potion) const {
    auto* fighter = player.component<playermovement>();
    if (!fighter || fighter->has_died()) return false;
    if (potion.effect != Effect::ammunition) return true;
    // A scene without an `ammoout` marker counts as having ammunition left; only a marker with a
    // nonzero `a` blocks the sale.
    if (auto* marker = scene().find<ammoout>(); marker && marker->a != 0) return false;
    // The first class that is carried decides, whatever follows it. With both the shotgun and the
    // pistol flagged the answer is true, with the pistol alone it is false.
    for (const GunClass& gun : gun_classes) {
        if (save().get(gun.flag)) return gun.raised;
    }
    return false;
}

// A refusal leaves what a purchase showed before it.
void HordeManager::refuse() {
    error.activate();
}

void HordeManager::buy(const Potion& potion) {
    // Besides refusing, `can_use` establishes that the fighter component exists, which the
    // dereference at the end of this method needs.
    if (coin < potion.price || !can_use(potion)) return refuse();
    // The stored count decides, so that two purchases in one frame cannot both spend the same coins.
    if (!purchase(potion.price, keys::potions_bought)) return;
    // Comes after the payment, so a purchase that did not go through leaves the button there for
    // another try.
    button_of(potion).deactivate();
    apply(potion, *player.component<playermovement>());
}

void HordeManager::apply(const Potion& potion, playermovement& fighter) {
    switch (potion.effect) {
        case Effect::heal:
            // The starting and the current value rise together, so the health already lost stays
            // the same: 40 of 100 becomes 55 of 115 with `HEALSMALL`.
            fighter.starthealth += potion.amount;
            fighter.health += potion.amount;
            play(exirsnd);
            break;
        case Effect::speed:
            // Both the general boost key and the key of this size are stored before `runandwalk`
            // is called, so the save is already up to date when it runs.
            save().set(keys::speed_boost, keys::potion_on);
            save().set(TextKey(potion.size_key), keys::potion_on);
            fighter.runandwalk();
            play(exirsnd);
            break;
        case Effect::ammunition:
            // All four magazine sizes grow by the same amount, so the carried gun need not be
            // looked up again. `AMMOMEDIUM` adds 3 to each.
            for (float* magazine :
                 {&fighter.startbltbow, &fighter.startbltmw, &fighter.startbltdmp, &fighter.startbltrifleshoty}) {
                *magazine += potion.amount;
            }
            play(ammosnd);
            break;
    }
}

}  // namespace razmgah
