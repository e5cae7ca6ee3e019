// The fighter's guns, bow and magic wood: the magazine that runs out, the seal over the spent button, the blasts of
// missiles, and the shots and grenades that clear away after themselves.

#include "enemies/enemy.hpp"
#include "fighter/gun_hud.hpp"
#include "fighter/player_movement.hpp"
#include "platform/animation/animator.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/ui.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// The six secondary classes: the flag, the "weapon2" that goes with it, the fire button, the magazine and its counter.
struct Gun {
    const char* name;
    FlagKey flag;
    int weapon;
    const char* button;
    int magazine;
    IntKey shots;
};
const Gun guns[] = {
    {"shotgun", keys::carries_shotgun, 8, "Fire1", 7, keys::shotgun_shots},
    {"dmp gun", keys::carries_blunderbuss, 9, "Fire1DMP", 8, keys::blunderbuss_shots},
    {"shamkhal", keys::carries_musket, 11, "Fire1SHAM", 15, keys::musket_shots},
    {"pistol", keys::carries_pistol, 10, "Fire1PIS", 21, keys::pistol_shots},
    {"magic wood", keys::carries_staff, 1, "Fire1mw", 18, keys::staff_shots},
    {"bow", keys::carries_bow, 5, "Fire1bow", 13, keys::bow_shots},
};

class FighterGuns : public Stage {
protected:
    // The fighter with its HUD on a long floor, carrying only that gun (and the class `also`, where one is given), with
    // its secondary weapon in hand.
    void stage_with(const Gun& carried, std::optional<FlagKey> also = std::nullopt) {
        engine.screen_size = {1280, 720};
        save().set(keys::fighter_health, 100.0F);
        save().set(keys::fighter_speed, 100.0F);
        for (const Gun& gun : guns) {
            save().set(gun.flag, gun.flag.name() == carried.flag.name() || (also && gun.flag.name() == also->name()));
        }
        save().set(keys::secondary_weapon, carried.weapon);
        save().set(keys::shots, 0);
        stage(R"([{use: fighter}, {use: fighter_hud},
                  {name: Floor, tag: GR, layer: ground, at: [0, -1], BoxCollider: {size: [400, 2]}}])");
        run(1.2);
        tap("WEP2");
    }

    playermovement& fighter() const { return the<playermovement>(); }

    std::optional<ControlInfo> control(std::string_view name) const {
        for (const ControlInfo& found : engine.ui().controls()) {
            if (found.name == name && found.control->object().active()) return found;
        }
        return std::nullopt;
    }

    // A finger on the button, where a finger can reach it; false if none can.
    bool tap(std::string_view name) {
        const auto button = control(name);
        if (!button || !button->touch_point) return false;
        engine.input().finger_down(1, *button->touch_point);
        run_frames(1);
        engine.input().finger_up(1, *button->touch_point);
        run_frames(1);
        return true;
    }

    int objects() const {
        int count = 0;
        scene().root().visit([&count](SceneObject& /*object*/) { ++count; });
        return count;
    }
};

// Each press of a class's fire button uses one shot of its magazine; the last lays the seal over the button, and no
// press after it fires.
TEST_F(FighterGuns, EachMagazineRunsOutAtItsSizeAndThenFiresNoMore) {
    for (const Gun& gun : guns) {
        SCOPED_TRACE(gun.name);
        stage_with(gun);
        EXPECT_EQ(fighter().magazine(), float(gun.magazine));
        for (int press = 1; press <= gun.magazine; ++press) {
            EXPECT_EQ(the<ammoout>().a, 0) << press;
            ASSERT_TRUE(tap(gun.button)) << press;
            run(0.05);
        }
        EXPECT_EQ(fighter().counter, gun.magazine);
        EXPECT_EQ(the<ammoout>().a, 1);
        run(0.2);
        for (int press = 0; press < 3; ++press) {
            ASSERT_TRUE(tap(gun.button));
            run(0.05);
        }
        run(1);
        EXPECT_EQ(fighter().counter, gun.magazine);
        EXPECT_EQ(save().get(gun.shots), gun.magazine);
        EXPECT_EQ(save().get(keys::shots), gun.magazine);
    }
}

// Ammunition bought before the magazine is spent is fired too: the stop is the magazine, not an exact count.
TEST_F(FighterGuns, AMagazineRaisedBeforeItIsSpentLastsLonger) {
    stage_with(guns[5]);
    for (int press = 0; press < 10; ++press) tap("Fire1bow");
    fighter().startbltbow += 3;
    for (int press = 0; press < 6; ++press) {
        EXPECT_EQ(the<ammoout>().a, 0) << press;
        tap("Fire1bow");
    }
    EXPECT_EQ(the<ammoout>().a, 1);
    EXPECT_EQ(fighter().counter, 16);
    run(1);
    EXPECT_EQ(save().get(keys::bow_shots), 16);
}

// The seal lies on the whole of the spent fire button and takes its presses: a finger anywhere on the button, or its
// key, lands on the seal and fires nothing, even once the magazine holds shots again.
TEST_F(FighterGuns, TheSealCoversTheWholeSpentButtonAndTakesItsPresses) {
    stage_with(guns[1]);
    for (int press = 0; press < 8; ++press) tap("Fire1DMP");
    ASSERT_EQ(the<ammoout>().a, 1);
    run(0.2);
    const ControlInfo spent = *control("Fire1DMP");
    const SceneObject& seal = *object("Fire1DMP").children().back();
    ASSERT_EQ(seal.name(), "out_of_ammo_marker");
    EXPECT_EQ(engine.ui().rect_of(seal), spent.rect);
    ASSERT_EQ(spent.touch_point, spent.rect.center());

    fighter().startbltdmp += 3;
    const Vec2 half = spent.rect.size() * 0.45F;
    for (const Vec2 at : {spent.rect.center(), spent.rect.center() + half, spent.rect.center() - half}) {
        engine.input().finger_down(2, at);
        run_frames(1);
        engine.input().finger_up(2, at);
        run_frames(1);
    }
    engine.input().key_down(*scancode_named("F"));
    run_frames(1);
    engine.input().key_up(*scancode_named("F"));
    run(1);
    EXPECT_EQ(fighter().counter, 8);
    EXPECT_EQ(save().get(keys::blunderbuss_shots), 8);
}

// Each class brings its own fire button, and its special shot only with its own skill; the pistol has none.
TEST_F(FighterGuns, EachClassBringsItsFireButtonAndItsSpecialShotWithItsOwnSkill) {
    struct Buttons {
        const Gun& gun;
        FlagKey skill;
        const char* special;
    };
    const FlagKey skills[] = {keys::staff_skill(5), keys::grenade_skill(5), keys::bow_skill(5), keys::gun_skill(2),
                              keys::gun_skill(7)};
    const Buttons cases[] = {{guns[4], skills[0], "Fire1mwex"},  {guns[0], skills[1], "Fire1shotyex"},
                             {guns[5], skills[2], "Fire1bowex"}, {guns[1], skills[3], "Fire1DMPX"},
                             {guns[2], skills[4], "Fire1SHAMX"}, {guns[3], skills[4], nullptr}};
    const auto buttons = [this] {
        std::vector<std::string> names;
        for (const ControlInfo& found : engine.ui().controls()) {
            if (found.name.starts_with("Fire1")) names.push_back(found.name);
        }
        return names;
    };
    for (const auto& [gun, skill, special] : cases) {
        SCOPED_TRACE(gun.name);
        // Every other class's skill brings nothing.
        for (const FlagKey& other : skills) save().set(other, other.name() != skill.name() || !special);
        stage_with(gun);
        EXPECT_THAT(buttons(), testing::ElementsAre(gun.button));
        if (!special) continue;
        for (const FlagKey& other : skills) save().set(other, other.name() == skill.name());
        stage_with(gun);
        EXPECT_THAT(buttons(), testing::UnorderedElementsAre(gun.button, special));
    }
    // Of two classes at once the magic wood comes first.
    for (const FlagKey& skill : skills) save().set(skill, false);
    stage_with(guns[5], keys::carries_staff);
    EXPECT_THAT(buttons(), testing::ElementsAre("Fire1mw"));
}

// Only a firearm is aimed: the one aim button shows with the buttons of the four guns, and takes the stance of the
// chosen gun's holder for as long as it is held, wherever the finger comes up.
TEST_F(FighterGuns, OnlyAFirearmBringsTheAimButtonWhichTakesTheStanceOfTheGun) {
    for (const Gun& gun : guns) {
        SCOPED_TRACE(gun.name);
        stage_with(gun);
        const bool firearm =
            gun.flag.name() != keys::carries_staff.name() && gun.flag.name() != keys::carries_bow.name();
        EXPECT_EQ(control("Aim").has_value(), firearm);
        // It goes with the gun's buttons: not with the sword or the grenade in hand.
        tap("WEP1");
        EXPECT_FALSE(control("Aim"));
        tap("WEPF");
        EXPECT_FALSE(control("Aim"));
    }
    struct Stance {
        int gun;
        const char* holder;
        const char* state;
    };
    for (const auto& [gun, holder, state] : {Stance{0, "GunPistol", "AimPistol"}, Stance{12, "GunShamkhal", "AimRifle"},
                                             Stance{19, "GunShotgun", "AimRifle"}}) {
        SCOPED_TRACE(gun);
        save().set(keys::gun, gun);
        stage_with(guns[3]);
        const Vec2 aim = *control("Aim")->touch_point;
        engine.input().finger_down(1, aim);
        run(0.3);
        EXPECT_TRUE(object(holder).active());
        EXPECT_TRUE(fighter().animator->in_state(state));
        engine.input().finger_up(1, aim);
        run(0.3);
        EXPECT_FALSE(object(holder).active());
        EXPECT_TRUE(fighter().animator->in_state("Idle"));
    }
    // A thumb that slides off the button while aiming ends the aim where it comes up.
    const Vec2 aim = *control("Aim")->touch_point;
    engine.input().finger_down(1, aim);
    run(0.3);
    ASSERT_TRUE(object("GunShotgun").active());
    engine.input().finger_move(1, aim - Vec2{400, 300});
    run_frames(1);
    engine.input().finger_up(1, aim - Vec2{400, 300});
    run(0.3);
    EXPECT_FALSE(object("GunShotgun").active());
    EXPECT_TRUE(fighter().animator->in_state("Idle"));
}

// An enemy's blast hurts the fighter only on a layer that it looks on; the fighter's own never does. Enemies within
// reach are hurt by both.
TEST_F(FighterGuns, AMissileBlastHurtsTheFighterOnlyWhenItIsAnEnemysAndLooksOnItsLayer) {
    struct Case {
        const char* ms;
        const char* playerlayers;
        bool hurts_fighter;
    };
    int made = 0;
    for (const auto& [ms, playerlayers, hurts_fighter] :
         {Case{"f", "[PLAYER]", true}, Case{"f", "[hero]", false}, Case{"t", "[PLAYER]", false}}) {
        SCOPED_TRACE(testing::Message() << ms << " " << playerlayers);
        const std::string blast = "blast_" + std::to_string(++made);
        stage_with(guns[1]);
        auto& enemy = spawn("goblin", {1.5F, 0});
        run(0.2);
        const float fighter_health = fighter().health;
        const float enemy_health = enemy.get<Enemy>()->health;
        add_templates(blast + ": {MISSLE: {ms: " + ms + ", attackpoint: ., attackrange: 3, attackdamage: 10, " +
                      "enemylayers: [enemy], enemyarrowlayers: [ranged_enemy], playerlayers: " + playerlayers + "}}");
        spawn(blast, {0.5F, 1});
        run_frames(1);
        EXPECT_EQ(fighter().health, hurts_fighter ? fighter_health - 10 : fighter_health);
        EXPECT_EQ(enemy.get<Enemy>()->health, enemy_health - 10);
    }
}

// A hundred volleys and throws, and once they have all ended the scene holds what it held before.
TEST_F(FighterGuns, ShotsAndGrenadesLeaveNothingBehind) {
    stage_with(guns[0]);
    save().set(keys::grenade_kind, keys::fire_grenade);
    fighter().startbltrifleshoty = 1000;
    run(3);
    const int before = objects();
    for (int volley = 0; volley < 100; ++volley) {
        tap("Fire1");
        if (volley % 10 == 0) {
            tap("WEPF");
            tap("FireFragL");
            tap("WEP2");
        }
    }
    EXPECT_EQ(save().get(keys::shotgun_shots), 100);
    EXPECT_EQ(save().get(keys::grenades_thrown), 10);
    EXPECT_GT(objects(), before + 100);
    run(4);
    EXPECT_EQ(objects(), before);
}

}  // namespace
}  // namespace razmgah
