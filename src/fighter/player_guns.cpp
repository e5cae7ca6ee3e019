// playermovement's guns, bow and magic wood, and its grenades: the fire and throw buttons, the shots, the standstills,
// the magazine with its bar and the out-of-ammo marker.
#include <span>

#include "fighter/gun_hud.hpp"
#include "fighter/player_movement.hpp"
#include "heroes/hero_movement.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

// The classes of ranged weapon, each known by its flag.
enum Gun { shotgun, blunderbuss, musket, pistol, staff, bow, no_gun };
// Indexed by Gun, so the flags must keep the order of the enum. no_gun lies one past the end and
// must never be used as an index.
constexpr FlagKey gun_flags[] = {keys::carries_shotgun, keys::carries_blunderbuss, keys::carries_musket,
                                 keys::carries_pistol,  keys::carries_staff,       keys::carries_bow};

// Each reader takes the first class whose flag holds, in an order of its own.
constexpr Gun fire_order[] = {shotgun, blunderbuss, musket, pistol, staff, bow};
// The pistol is left out because it has no special shot.
constexpr Gun special_order[] = {shotgun, blunderbuss, musket, staff, bow};
// Only these two classes fire with a delay on a normal shot.
constexpr Gun late_shot_order[] = {staff, bow};
// Differs from special_order in testing the musket first. The orders matter only if several flags
// are set; with a single one all the readers agree on the class.
constexpr Gun late_special_order[] = {musket, shotgun, blunderbuss, staff, bow};
constexpr Gun standstill_order[] = {shotgun, staff, bow, blunderbuss, pistol, musket};
constexpr Gun magazine_order[] = {shotgun, staff, bow, blunderbuss, pistol, musket};

// Returns the first class in the given order whose flag is set. Callers have to rule out no_gun
// before they index `figures` with the result.
Gun carried(const SaveStore& save, std::span<const Gun> order) {
    for (const Gun gun : order) {
        if (save.get(gun_flags[gun])) return gun;
    }
    return no_gun;
}

// The clips of `gunsndclip`.
constexpr int arrow_clips[] = {0, 1, 2, 3};
constexpr int shotgun_clip = 4;
constexpr int staff_clips[] = {5, 6, 7};
constexpr int shotgun_special_clip = 8;
// Serves the blunderbuss's normal and special shots alike, while the shotgun and the musket have a
// clip for each.
constexpr int blunderbuss_clip = 9;
constexpr int pistol_clip = 10;
constexpr int musket_clip = 11;
constexpr int musket_special_clip = 12;

// By class: the magazine filled at the start, the wait of a shot that leaves late, and the standstill after a shot.
struct GunFigures {
    // Names the playermovement field that holds the size, so fill_magazines can write it and
    // magazine() can read it without a switch over the classes.
    float playermovement::*magazine;
    // A float, so that the shot counter divided by it gives the bar a fraction.
    float magazine_size;
    // Used by every special shot, and by the normal shots of the staff and the bow as well.
    float special_wait;
    // Counted from the press, not from the moment the shot leaves: the staff fires after 0.34 s
    // and holds the fighter until 0.95 s.
    float standstill;
};
// The rows follow the order of Gun, which is their index. The pistol's wait of 0 is never used,
// since no late order contains it.
constexpr GunFigures figures[] = {
    {&playermovement::startbltrifleshoty, 7, 0.05F, 2}, {&playermovement::startbltdmp, 8, 0.04F, 2.2F},
    {&playermovement::startbltsham, 15, 0.03F, 0.5F},   {&playermovement::startbltpis, 21, 0, 0.6F},
    {&playermovement::startbltmw, 18, 0.34F, 0.95F},    {&playermovement::startbltbow, 13, 0.75F, 0.75F},
};

// What a fire button does: the shot now, one that leaves late, a special one, or a special one with the dynamite.
enum class Action { fire, late_shot, special, dynamite_special };
// Where the flash appears: barrel7 for the long guns, barrelpis1 for the pistol, and none for the
// staff and the bow.
enum class FlashAt { long_barrel, pistol, nowhere };

struct FireButton {
    std::string_view input;
    // Counted together with the overall number of shots. All special buttons share a single
    // counter.
    IntKey counter_key;
    float playermovement::*magazine;  // none for a special shot, which never counts
    Action action;
    // Normal and special shots of a class set the same trigger, so the button changes the
    // projectile but not the clip.
    std::string_view trigger;
    FlashAt flash;
};
// In the order in which they are read; the mine's button comes right after "Fire1".
constexpr FireButton fire_buttons[] = {
    {"Fire1", keys::shotgun_shots, &playermovement::startbltrifleshoty, Action::fire, "FIRERS", FlashAt::long_barrel},
    {"Fire1DMP", keys::blunderbuss_shots, &playermovement::startbltdmp, Action::fire, "FIREDMP", FlashAt::long_barrel},
    {"Fire1SHAM", keys::musket_shots, &playermovement::startbltsham, Action::fire, "FIRESHAM", FlashAt::long_barrel},
    {"Fire1SHAMX", keys::special_shots, nullptr, Action::special, "FIRESHAM", FlashAt::long_barrel},
    {"Fire1PIS", keys::pistol_shots, &playermovement::startbltpis, Action::fire, "FIRE", FlashAt::pistol},
    {"Fire1DMPX", keys::special_shots, nullptr, Action::special, "FIREDMP", FlashAt::long_barrel},
    {"Fire1shotyex", keys::special_shots, nullptr, Action::special, "FIRERS", FlashAt::long_barrel},
    {"Fire1mw", keys::staff_shots, &playermovement::startbltmw, Action::late_shot, "FIREMW0", FlashAt::nowhere},
    {"Fire1mwex", keys::special_shots, nullptr, Action::special, "FIREMW0", FlashAt::nowhere},
    {"Fire1bow", keys::bow_shots, &playermovement::startbltbow, Action::late_shot, "FIREBOW0", FlashAt::nowhere},
    {"Fire1bowex", keys::special_shots, nullptr, Action::dynamite_special, "FIREBOW0", FlashAt::nowhere},
};

struct ThrowButton {
    std::string_view input;
    std::string_view trigger;
    // 1 or 2, stored in fragheight, from which FireFRAG takes both the starting point and the
    // push.
    int height;
};
constexpr ThrowButton throw_buttons[] = {{"FireFragL", "FRAGL", 1}, {"FireFragH", "FRAGH", 2}};

constexpr float throw_delay = 0.2F;       // from the press to the grenade leaving the hand
constexpr float throw_standstill = 0.6F;  // after a throw or a mine, whatever the weapon

}  // namespace

// The part of playermovement's schema that belongs to the guns and grenades. The delayed routines
// are not entered, only the shots and the standstills.
void playermovement::describe_guns(Schema<playermovement>& schema) {
    schema.field("gunsnd", &playermovement::gunsnd);
    schema.field("gunsndclip", &playermovement::gunsndclip);
    schema.field("flashsshoty", &playermovement::flashsshoty);
    schema.field("flashclone", &playermovement::flashclone);
    schema.field("dynamitonbow", &playermovement::dynamitonbow);
    schema.field("mine", &playermovement::mine);
    schema.field("bulletbowSpeed", &playermovement::bulletbowSpeed);
    schema.field("shotybulletSpeed", &playermovement::shotybulletSpeed);
    schema.field("mwbulletspeed", &playermovement::mwbulletspeed);
    schema.field("mwexbulletspeed", &playermovement::mwexbulletspeed);
    schema.field("dmpbulletspeed", &playermovement::dmpbulletspeed);
    schema.field("pisbulletspeed", &playermovement::pisbulletspeed);
    schema.field("shotybullet", &playermovement::shotybullet);
    schema.field("dmpbullet", &playermovement::dmpbullet);
    schema.field("shambullet", &playermovement::shambullet);
    schema.field("pisbullet", &playermovement::pisbullet);
    schema.field("mwbullet0", &playermovement::mwbullet0);
    schema.field("mwbullet1", &playermovement::mwbullet1);
    schema.field("mwbullet2", &playermovement::mwbullet2);
    schema.field("mwbullet3", &playermovement::mwbullet3);
    schema.field("bowbullet", &playermovement::bowbullet);
    schema.field("bowbulletroyal", &playermovement::bowbulletroyal);
    schema.field("shotybulletex", &playermovement::shotybulletex);
    schema.field("dmpbulletex", &playermovement::dmpbulletex);
    schema.field("shambulletex", &playermovement::shambulletex);
    schema.field("mwbulletex", &playermovement::mwbulletex);
    schema.field("bowbullet1", &playermovement::bowbullet1);
    schema.field("barrel3", &playermovement::barrel3);
    schema.field("barrel4", &playermovement::barrel4);
    schema.field("barrel5", &playermovement::barrel5);
    schema.field("barrel6", &playermovement::barrel6);
    schema.field("barrel7", &playermovement::barrel7);
    schema.field("barrelpis1", &playermovement::barrelpis1);
    schema.field("barrel1mw", &playermovement::barrel1mw);
    schema.field("barrel0bow", &playermovement::barrel0bow);
    schema.field("startbltbow", &playermovement::startbltbow);
    schema.field("startbltmw", &playermovement::startbltmw);
    schema.field("startbltrifleshoty", &playermovement::startbltrifleshoty);
    schema.field("startbltdmp", &playermovement::startbltdmp);
    schema.field("startbltpis", &playermovement::startbltpis);
    schema.field("startbltsham", &playermovement::startbltsham);
    schema.field("counter", &playermovement::counter);
    schema.field("fragfire0", &playermovement::fragfire0);
    schema.field("fragpois0", &playermovement::fragpois0);
    schema.field("barrelfrag1", &playermovement::barrelfrag1);
    schema.field("barrelfrag2", &playermovement::barrelfrag2);
    schema.field("fragspeedL", &playermovement::fragspeedL);
    schema.field("fragspeedH", &playermovement::fragspeedH);
    schema.field("fragheight", &playermovement::fragheight);
    schema.field("barrelmine", &playermovement::barrelmine);
    schema.operation("Fire", &playermovement::Fire);
    schema.operation("FireEX", &playermovement::FireEX);
    schema.operation("SlowAfterFire", &playermovement::SlowAfterFire);
    schema.operation("FireFRAG", &playermovement::FireFRAG);
    schema.operation("SlowAfterFrag", &playermovement::SlowAfterFrag);
}

// Fills all six sizes, whichever weapon is carried. The number of shots already spent is kept in
// `counter`, which is not touched here.
void playermovement::fill_magazines() {
    for (const GunFigures& gun : figures) this->*gun.magazine = gun.magazine_size;
}

float playermovement::magazine() const {
    const Gun gun = carried(save(), magazine_order);
    return gun == no_gun ? 0 : this->*figures[gun].magazine;
}

// The test for no_gun is needed because magazine() is then 0, and a counter of 0 would already
// count as spent.
bool playermovement::out_of_ammo() const {
    return carried(save(), magazine_order) != no_gun && float(counter) >= magazine();
}

// Goes through the whole table each time, so several buttons pressed together all act. A button
// supplies the counters, the magazine, the trigger and the flash, while the projectile follows
// from the weapon flags read in Fire and FireEX.
void playermovement::read_fire_buttons() {
    // Leaving here blocks the mine and the grenades too, since they are read further down.
    if (shielded()) return;
    const Input& input = engine().input();
    for (const FireButton& button : fire_buttons) {
        // The address tells which row the loop has reached. The call stands before the tests with
        // `continue`, so the mine is read whether or not "Fire1" was pressed.
        if (&button == &fire_buttons[1]) read_mine_button();  // the mine's button is read right after "Fire1"
        if (!input.button_down(button.input)) continue;
        // A spent magazine fires nothing more, also in a scene whose marker does not lie on the button.
        const float* magazine = button.magazine ? &(this->*button.magazine) : nullptr;
        // One counter serves all the magazines. With a shotgun of 7 the press at 6 still fires and
        // the one at 7 does not, and a refused press is not added to the statistics either.
        if (magazine && float(counter) >= *magazine) continue;
        save().add(button.counter_key);
        save().add(keys::shots);
        // Special shots have no magazine, so they pass the test above at any count and leave the
        // bar alone.
        if (magazine) {
            ++counter;
            // The bar grows as shots are spent: 3 of 7 give about 0.43, and a spent magazine gives
            // 1.
            if (auto* bar = imgbltfill.component<Image>()) bar->set_fill_amount(float(counter) / *magazine);
        }
        switch (button.action) {
            case Action::fire: Fire(); break;
            case Action::late_shot: LATESHOT(); break;
            // Shows the dynamite on the bow, then goes on to the same delayed special shot as the
            // others.
            case Action::dynamite_special: dynamitonbow.activate(); [[fallthrough]];
            case Action::special: LATESHOTEXPLOSION(); break;
        }
        if (animator) animator->set_trigger(button.trigger);
        const Ref<SceneObject>& flash_point = button.flash == FlashAt::pistol ? barrelpis1 : barrel7;
        if (button.flash != FlashAt::nowhere && flash_point)
            flashclone = scene().spawn(flashsshoty, flash_point->world_position());
        SlowAfterFire();
    }
    // Grenades depend on neither the magazine nor the weapon carried, and their counter rises at
    // the press, before anything is thrown.
    for (const ThrowButton& button : throw_buttons) {
        if (!input.button_down(button.input)) continue;
        save().add(keys::grenades_thrown);
        LATEFRAG();
        if (animator) animator->set_trigger(button.trigger);
        SlowAfterFrag();
        // Set after LATEFRAG has been started and still in time, because the routine waits 0.2 s
        // before FireFRAG reads it.
        fragheight = button.height;
    }
}

void playermovement::check_magazine() {
    if (!out_of_ammo()) return;
    // The marker is optional: a scene without one simply shows nothing.
    if (auto* marker = scene().find<ammoout>()) marker->AMMO_OUT();
}

// Launches the normal shot of the carried class. The staff and the bow make no sound here, because
// LATESHOT plays theirs once this returns.
void playermovement::Fire() {
    const auto sound = [this](int clip) {
        if (!gunsnd) return;
        gunsnd->clip = entry(gunsndclip, clip);
        gunsnd->play();
    };
    switch (carried(save(), fire_order)) {
        case shotgun:
            sound(shotgun_clip);
            // Four projectiles, one from each muzzle, for a single shot counted on the magazine.
            for (const auto* muzzle : {&barrel3, &barrel4, &barrel5, &barrel6})
                launch(shotybullet, muzzle->get(), shotybulletSpeed);
            break;
        case blunderbuss:
            sound(blunderbuss_clip);
            launch(dmpbullet, barrel7.get(), dmpbulletspeed);
            break;
        case musket:
            sound(musket_clip);
            // The musket has no speed of its own and uses the shotgun's, for its special shot as
            // well.
            launch(shambullet, barrel7.get(), shotybulletSpeed);
            break;
        case pistol:
            sound(pistol_clip);
            launch(pisbullet, barrelpis1.get(), pisbulletspeed);
            break;
        case staff: {
            const Template* bolts[] = {&mwbullet0, &mwbullet1, &mwbullet2, &mwbullet3};
            const int wood = save().get(keys::secondary_weapon);
            // The weapon number picks the bolt directly, 0 to 3. A number outside that range
            // launches nothing, and the test keeps the index within the array.
            if (wood >= 0 && wood < int(std::size(bolts))) launch(*bolts[wood], barrel1mw.get(), mwbulletspeed);
            break;
        }
        case bow: {
            constexpr int royal_bow = 7;
            // Only weapon 7 gets the royal arrow; every other number under the bow's flag shoots
            // the plain one.
            const bool royal = save().get(keys::secondary_weapon) == royal_bow;
            launch(royal ? bowbulletroyal : bowbullet, barrel0bow.get(), bulletbowSpeed);
            break;
        }
        case no_gun: break;
    }
}

// Launches a single projectile for every class, so the shotgun fires from barrel7 here and not
// from its four muzzles. The sound is left to LATESHOTEXPLOSION.
void playermovement::FireEX() {
    switch (carried(save(), special_order)) {
        case shotgun: launch(shotybulletex, barrel7.get(), shotybulletSpeed); break;
        case blunderbuss: launch(dmpbulletex, barrel7.get(), dmpbulletspeed); break;
        case musket: launch(shambulletex, barrel7.get(), shotybulletSpeed); break;
        case staff: launch(mwbulletex, barrel1mw.get(), mwexbulletspeed); break;
        case bow: launch(bowbullet1, barrel0bow.get(), bulletbowSpeed); break;
        default: break;
    }
}

namespace {

// `choices` holds positions in `clips`, not sounds. The list must not be empty, as one entry is
// always drawn from it; a fixed sound is passed as a list of one.
void play_one_of(AudioSource* source, const std::vector<Sound>& clips, std::span<const int> choices, Random& random) {
    if (!source) return;
    source->clip = entry(clips, random.pick(choices));
    source->play();
}

}  // namespace

// The magic wood's and the bow's normal shots leave a moment after the press, the draw or the swing.
TimedRoutine playermovement::LATESHOT() {
    const Gun gun = carried(save(), late_shot_order);
    if (gun == no_gun) co_return;
    // The staff waits 0.34 s and the bow 0.75 s. The class was read before the wait and decides
    // the sound, while Fire reads the flags again when the shot leaves.
    co_await seconds(figures[gun].special_wait);
    Fire();
    if (gun == staff) {
        play_one_of(gunsnd.get(), gunsndclip, staff_clips, random());
    } else {
        play_one_of(gunsnd.get(), gunsndclip, arrow_clips, random());
    }
}

TimedRoutine playermovement::LATESHOTEXPLOSION() {
    const Gun gun = carried(save(), late_special_order);
    if (gun == no_gun) co_return;
    co_await seconds(figures[gun].special_wait);
    FireEX();
    switch (gun) {
        // The temporary array lives until the call has returned, and play_one_of does not keep the
        // span, so the view never outlasts its data.
        case musket: play_one_of(gunsnd.get(), gunsndclip, std::array{musket_special_clip}, random()); break;
        case shotgun: play_one_of(gunsnd.get(), gunsndclip, std::array{shotgun_special_clip}, random()); break;
        case blunderbuss: play_one_of(gunsnd.get(), gunsndclip, std::array{blunderbuss_clip}, random()); break;
        case staff: play_one_of(gunsnd.get(), gunsndclip, staff_clips, random()); break;
        // Only the bow comes here: no_gun has left above, and the pistol is not in
        // late_special_order.
        default: play_one_of(gunsnd.get(), gunsndclip, arrow_clips, random()); break;
    }
}

// Each press stands the fighter still on its own; the earliest of them to end lets it move again.
void playermovement::SlowAfterFire() {
    stop();
    const Gun gun = carried(save(), standstill_order);
    if (gun == no_gun) {
        // Without a ranged weapon there is no standstill to look up, so the stop just made is
        // lifted at once.
        runandwalk();
        return;
    }
    // Returns without waiting, and the routine lets the fighter go later: after 2 s for the
    // shotgun, 0.5 s for the musket.
    slow(figures[gun].standstill);
}

TimedRoutine playermovement::slow(float delay) {
    co_await seconds(delay);
    runandwalk();
}

// Holds back the launch alone; the statistics, the trigger and the standstill belong to the press.
TimedRoutine playermovement::LATEFRAG() {
    co_await seconds(throw_delay);
    FireFRAG();
}

// The throw is read when the grenade leaves the hand, so a second press within the wait decides for both.
void playermovement::FireFRAG() {
    const SceneObject* from = fragheight == 2 ? barrelfrag2.get() : fragheight == 1 ? barrelfrag1.get() : nullptr;
    // Every height other than 2 takes the low push, but only 1 and 2 have a starting point, so any
    // other height throws nothing.
    const float push = fragheight == 2 ? fragspeedH : fragspeedL;
    const std::string kind = save().get(keys::grenade_kind);
    const Template* grenade = kind == keys::fire_grenade     ? &fragfire0
                              : kind == keys::poison_grenade ? &fragpois0
                                                             : nullptr;
    // Both a point and a known kind are needed. With a kind that is neither fire nor poison
    // nothing leaves the hand.
    if (from && grenade) launch(*grenade, from, push);
}

// The standstill runs from the press, beside LATEFRAG: the grenade leaves at 0.2 s and the fighter
// is free at 0.6 s, 0.4 s later.
void playermovement::SlowAfterFrag() {
    stop();
    slowfrag();
}

TimedRoutine playermovement::slowfrag() {
    co_await seconds(throw_standstill);
    runandwalk();
}

}  // namespace razmgah
