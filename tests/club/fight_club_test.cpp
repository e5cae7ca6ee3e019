// The fight club: the stake at the camp's door, the five opponents, and the pay or the loss that settles the stake.
#include "club/fight_club.hpp"
#include "club/stake.hpp"
#include "enemies/melee_attack.hpp"
#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/layers.hpp"
#include "support/stage.hpp"
#include "world/waves.hpp"

namespace razmgah {
namespace {

class StakeScreen : public Stage {
protected:
    // The camp's stake screen, shown with so many coins in the purse.
    choice_counter& open_with(int coins, std::string_view stake = "") {
        save().set(keys::coin, coins);
        save().set(keys::fight_club_stake, stake);
        load("camp");
        object("StakePanel").set_active(true);
        run_frames(1);
        return the<choice_counter>();
    }
    bool shown(std::string_view name) const { return object(name).active(); }
};

TEST_F(StakeScreen, ItCoversTheStakesThatThePurseCannotPay) {
    const struct {
        int coins;
        bool small_covered, big_covered;
    } purses[] = {{0, true, true}, {9, true, true}, {10, false, true}, {19, false, true}, {20, false, false}};
    for (const auto& purse : purses) {
        SCOPED_TRACE(purse.coins);
        const choice_counter& screen = open_with(purse.coins);
        EXPECT_EQ(screen.coin, purse.coins);
        EXPECT_EQ(shown("Stake10Lock"), purse.small_covered);
        EXPECT_EQ(shown("Stake20Lock"), purse.big_covered);
        EXPECT_FALSE(shown("EnterClub"));
    }
}

// Coins earned in the camp while the screen is away uncover the stakes when it comes up again.
TEST_F(StakeScreen, AScreenShownAgainCoversByThePurseItSeesThen) {
    open_with(5);
    object("StakePanel").set_active(false);
    save().set(keys::coin, 25);
    object("StakePanel").set_active(true);
    run_frames(1);
    EXPECT_FALSE(shown("Stake10Lock"));
    EXPECT_FALSE(shown("Stake20Lock"));
    the<choice_counter>().coinbig();
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(save().get(keys::fight_club_stake), "med");
}

// The buttons look at the purse themselves, so that a lock that is missing or late costs nothing.
TEST_F(StakeScreen, AStakeIsTakenOnlyWhenThePurseHoldsItAndOnlyOnce) {
    choice_counter& short_purse = open_with(19);
    short_purse.coinbig();
    EXPECT_EQ(coins(), 19);
    EXPECT_EQ(save().get(keys::fight_club_stake), "");
    EXPECT_FALSE(shown("EnterClub"));

    choice_counter& screen = open_with(30);
    screen.coinsmall();
    EXPECT_EQ(coins(), 20);
    EXPECT_EQ(save().get(keys::fight_club_stake), "small");
    EXPECT_TRUE(shown("EnterClub"));
    EXPECT_FALSE(shown("Stakes"));
    // A second press, of either button, is not paid on top of the first.
    screen.coinsmall();
    screen.coinbig();
    EXPECT_EQ(coins(), 20);
    EXPECT_EQ(save().get(keys::fight_club_stake), "small");

    // A stake that was placed and not yet fought for still stands when the screen comes up again.
    open_with(20, "med");
    EXPECT_TRUE(shown("EnterClub"));
}

class FightClub : public Stage {
protected:
    // The stake is written once the club is in, since leaving the last one gave up what stood.
    void enter(std::string_view stake, int coins = 0) {
        save().set(keys::coin, coins);
        save().set(keys::carries_sword, true);
        save().set(keys::fighter_health, 100.0F);
        save().set(keys::fighter_speed, 100.0F);
        load("fightclub");
        save().set(keys::fight_club_stake, stake);
        run(0.6);
    }
    fightclub_manager& club() const { return the<fightclub_manager>(); }
    // The one in the ring; the beaten lie where they fell.
    enemy_fightclub& opponent() const {
        for (enemy_fightclub* each : scene().find_all<enemy_fightclub>()) {
            if (each->alive()) return *each;
        }
        throw std::logic_error("nobody is in the ring");
    }
    int opponents_standing() const {
        return int(std::ranges::count_if(scene().find_all<enemy_fightclub>(), &enemy_fightclub::alive));
    }
    playermovement& fighter() const { return the<playermovement>(); }

    // Beats the opponent in the ring, and waits for the next, or for the pay after the last.
    void beat_opponent() {
        opponent().takedamageEN(int(opponent().health) + 1);
        run(4.1);
    }
    // Puts the opponent a step from the fighter, on that side of it and facing it; the fighter faces right.
    enemy_fightclub& face_off(float side = 1) {
        enemy_fightclub& foe = opponent();
        foe.angerrange = 0;  // it stands, and strikes only when told
        const Vec2 at = fighter().object().world_position();
        foe.object().set_world_position(at + Vec2{side * 1.2F, 0});
        foe.object().scale = {-side * foe.x, foe.y};
        fighter().object().scale = {1, 1};
        run_frames(2);
        return foe;
    }
};

TEST_F(FightClub, FiveOpponentsComeInTurnEachStrongerAndTheWinPaysByTheStake) {
    const struct {
        std::string_view stake;
        int prize;
    } stakes[] = {{"small", 20}, {"med", 40}, {"", 0}, {"big", 0}};
    for (const auto& [stake, prize] : stakes) {
        SCOPED_TRACE(stake);
        enter(stake, 5);
        const int kills = save().get(keys::kills);
        float weakest = 0;
        for (int number = 1; number <= fightclub_manager::opponents; ++number) {
            ASSERT_EQ(club().count, number);
            EXPECT_EQ(opponents_standing(), 1);
            EXPECT_GT(opponent().starthealth, weakest);
            weakest = opponent().starthealth;
            EXPECT_FLOAT_EQ(opponent().healthbar->fill_amount, 1);
            // The notice of a newcomer comes with each opponent but the first, and none after the last.
            EXPECT_EQ(object("NextBout").active(), number > 1);
            object("NextBout").deactivate();
            beat_opponent();
        }
        EXPECT_EQ(club().count, 6);
        EXPECT_FALSE(object("NextBout").active());
        EXPECT_EQ(scene().find_all<enemy_fightclub>().size(), 5U);  // the beaten lie where they fell
        EXPECT_EQ(save().get(keys::kills), kills + 5);
        EXPECT_EQ(save().get(keys::club_fights_won), 1);
        EXPECT_EQ(coins(), 5 + prize);
        EXPECT_TRUE(object("Blackscreen").active());
        EXPECT_TRUE(object("Won").active());
        EXPECT_FALSE(object("Lost").active());

        // The stake is used up: the same win, asked for again, pays nothing.
        EXPECT_EQ(save().get(keys::fight_club_stake), "");
        club().waveloader();
        EXPECT_EQ(coins(), 5 + prize);
        EXPECT_EQ(save().get(keys::club_fights_won), 1);
        save().set(keys::club_fights_won, 0);
    }
}

TEST_F(FightClub, AFallCountsOneLossUsesUpTheStakeAndLeavesNothingToWin) {
    enter("med", 5);
    beat_opponent();
    fighter().takedamage(fighter().health + 1);
    run(0.1);
    EXPECT_EQ(save().get(keys::club_fights_lost), 1);
    EXPECT_EQ(save().get(keys::fight_club_stake), "");
    EXPECT_TRUE(object("Lost").active());
    // However often it is told, and whatever comes after it.
    club().lose();
    club().count = 6;
    club().waveloader();
    run(0.1);
    EXPECT_EQ(save().get(keys::club_fights_lost), 1);
    EXPECT_EQ(save().get(keys::club_fights_won), 0);
    EXPECT_EQ(coins(), 5);
    EXPECT_FALSE(object("Won").active());
}

// Walking out in the middle of the five is giving up: the stake does not buy a second try.
TEST_F(FightClub, AClubLeftBeforeItsEndUsesUpTheStake) {
    enter("small", 5);
    beat_opponent();
    load("camp");
    EXPECT_EQ(save().get(keys::fight_club_stake), "");
    EXPECT_EQ(coins(), 5);
}

TEST_F(FightClub, OnlyADeathAtTheClubsWeightAdvancesTheClub) {
    enter("small");
    auto& report = *opponent().object().get<WAVEONDEATH>();
    report.number = 5;
    opponent().Die();
    run(4.1);
    EXPECT_EQ(club().count, 1);
    EXPECT_EQ(opponents_standing(), 0);
}

TEST_F(FightClub, TheFightersSwingAndKickHurtTheOpponentAndOnlyAHeavyBlowPushesIt) {
    enter("small");
    enemy_fightclub& foe = face_off();
    auto& combat = the<playercombat>();
    const float full = foe.health;
    combat.PressLight();
    combat.Attack();
    EXPECT_FLOAT_EQ(full - foe.health, float(combat.lightdmg));
    EXPECT_FLOAT_EQ(foe.healthbar->fill_amount, foe.health / foe.starthealth);

    combat.nextattacktime = 0;
    combat.PressKick();
    EXPECT_EQ(foe.knockback, "t");
    EXPECT_FLOAT_EQ(full - foe.health, float(combat.lightdmg + combat.kickdamage));
    run(0.6);
    EXPECT_EQ(foe.knockback, "f");

    // Its chase is stopped, so as to leave its body to the blow.
    foe.set_enabled(false);
    const auto pushed_by = [&](int damage) {
        auto& body = *foe.object().get<Rigidbody>();
        body.velocity = {};
        foe.takedamageEN(damage);
        run_frames(1);
        return body.velocity.x;
    };
    EXPECT_NEAR(pushed_by(49), 0, 0.01F);
    EXPECT_GT(pushed_by(50), 0.5F);  // away from the fighter, whom it faces
}

TEST_F(FightClub, AnOpponentsBlowHurtsTheFighterUnlessARaisedShieldMeetsIt) {
    enter("small");
    auto& blow = *opponent().object().get<Enemytrap>();
    const auto harm_of_a_blow = [&](float side, int layer) {
        run(0.5);  // past the last blow's pause
        face_off(side);
        fighter().object().layer = layer;
        const float before = fighter().health;
        blow.Attack();
        return before - fighter().health;
    };
    EXPECT_FLOAT_EQ(harm_of_a_blow(1, layers::fighter), blow.attackdamage);
    EXPECT_FLOAT_EQ(harm_of_a_blow(1, layers::shielded), 0);
    // From behind, the shield is no help.
    EXPECT_FLOAT_EQ(harm_of_a_blow(-1, layers::shielded), blow.attackdamage);
}

TEST_F(FightClub, TheKickAndTheExtraDashesComeWithTheirSkills) {
    save().set(keys::body_skill(6), true);
    save().set(keys::rage_skill(10), true);
    enter("small");
    EXPECT_TRUE(object("Fire2k").active());
    EXPECT_FALSE(object("Dash3").active());
    EXPECT_FALSE(object("DashRing3").active());
    EXPECT_TRUE(object("Dash4").active());
    EXPECT_TRUE(object("DashRing4").active());
    EXPECT_FALSE(object("Dash5").active());

    save().set(keys::body_skill(6), false);
    enter("small");
    EXPECT_FALSE(object("Fire2k").active());
}

}  // namespace
}  // namespace razmgah
