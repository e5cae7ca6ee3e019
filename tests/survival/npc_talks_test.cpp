// The people of the survival run: their signs, their talks and the page that pays for them.

#include "platform/content/content.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "support/services_stage.hpp"
#include "survival/npc_progress.hpp"
#include "survival/npc_signs.hpp"
#include "world/level_manager.hpp"

namespace razmgah {
namespace {

// Walks a player between two signs. The signs open panels held by newmode_mng, talk_to() makes the
// talk, and the number of talks in the save decides what is opened, said and marked.
class NpcTalks : public ServicesStage {
protected:
    // The dash is a filler that no line replaces when there is nothing to say, which lets a test
    // tell an untouched text from a filled one.
    NpcTalks() {
        add_templates(R"(
poet_talk:
  dial_newmode_shower: {npctype: poetry, text1: First, text2: Second}
  children: [{name: First, Text: {text: "-"}}, {name: Second, Text: {text: "-"}}]
)");
    }

    // A shop sign at 10 and the poet's at 20, each with its panel; a shot that can touch the signs.
    void SetUp() override {
        // Each sign reaches 1 to either side of its centre, so a player at 0 and a shot at 40
        // touch neither. The shot has no gravity and stays where it is put.
        stage_level(R"(
            {name: Panels, children: [{name: ShopPanel, active: false}, {name: PoetPanel, active: false}]},
            {name: ShopSign, at: [10, 0], layer: sensor, BoxCollider: {size: [2, 2], trigger: true},
             SIGN_NEWMODE: {npctype: shop}},
            {name: PoetSign, at: [20, 0], layer: sensor, BoxCollider: {size: [2, 2], trigger: true},
             SIGN_NEWMODE: {npctype: poetry, done_quest: Done, notdone_quest: Waiting}},
            {name: Done, active: false}, {name: Waiting, active: false},
            {name: Shot, at: [40, 0], layer: evading, Rigidbody: {gravity_scale: 0}, CircleCollider: {radius: 0.2}})");
        // The manager is given its panels and the poet's talk by hand; talks is indexed by the Npc
        // value.
        manager().ui_ahangar = &object("ShopPanel");
        manager().ui_poetry = &object("PoetPanel");
        manager().talks[std::size_t(newmode_mng::Npc::poet)] =
            engine.content().find_template(Node(std::string("poet_talk")));
        move_player(0);
    }

    newmode_mng& manager() const { return the<newmode_mng>(); }
    bool shown(std::string_view name) const { return object(name).active_self(); }
    // The short run gives physics the time to notice the shot entering or leaving a sign.
    void move_shot(float x) {
        object("Shot").position = {x, 0};
        run(0.1);
    }
};

TEST_F(NpcTalks, OnlyThePlayerOpensAndClosesASignsPanel) {
    move_player(10);
    EXPECT_TRUE(shown("ShopPanel"));
    // A shot through the sign leaves the panel under the player's finger.
    move_shot(10);
    move_shot(40);
    EXPECT_TRUE(shown("ShopPanel"));
    move_player(0);
    EXPECT_FALSE(shown("ShopPanel"));
}

TEST_F(NpcTalks, APersonWithTwentyTalksOpensNothingWhileTheShopStillOpens) {
    // Twenty is the number of the poet's stages, so there is nothing left to tell. The shop's sign
    // has no such limit.
    save().set(keys::npc_talks(keys::poet_npc), 20);
    move_player(20);
    EXPECT_FALSE(shown("PoetPanel"));
    move_player(10);
    EXPECT_TRUE(shown("ShopPanel"));
}

TEST_F(NpcTalks, ATalkCountsOnceMakesItsTalkAndSilencesTheSignUntilTheNextVisit) {
    move_player(20);
    ASSERT_TRUE(shown("PoetPanel"));
    manager().talk_to(newmode_mng::Npc::poet);
    // The new talk needs a frame before its texts are filled in.
    run_frames(1);
    EXPECT_EQ(save().get(keys::npc_talks(keys::poet_npc)), 1);
    EXPECT_EQ(text_of("First"), dial_newmode_shower::poet_story()[0].first);
    // With its collider off, the sign cannot notice the player coming back, so one visit cannot be
    // turned into many talks.
    EXPECT_FALSE(get<BoxCollider>("PoetSign").enabled());
    move_player(0);
    move_player(20);
    EXPECT_FALSE(shown("PoetPanel"));
}

TEST_F(NpcTalks, ThePoetTellsAStageATalkAndTheOthersSayTheirLinesOnceTalkedTo) {
    const auto lines = dial_newmode_shower::poet_story();
    ASSERT_EQ(lines.size(), 20U);
    struct Case {
        int talks;
        std::string_view first;
    };
    // The stage told is the count less one, as the talk is counted before it is shown: 7 gives
    // lines[6]. A count of 0 still gives the first stage, and 21 is past the end, so the dash
    // stays.
    const Case cases[] = {
        {0, lines[0].first}, {1, lines[0].first}, {7, lines[6].first}, {20, lines[19].first}, {21, "-"}};
    for (const Case& each : cases) {
        save().set(keys::npc_talks(keys::poet_npc), each.talks);
        SceneObject& talk = spawn("poet_talk");
        run_frames(1);
        EXPECT_EQ(talk.get_in_children<Text>()->text, each.first) << each.talks << " talks";
        // Removes this talk before the next case spawns its own.
        talk.destroy();
    }
    ASSERT_NE(dial_newmode_shower::lines_of("assassin"), nullptr);
    // A name without lines yields null, not an empty list.
    EXPECT_EQ(dial_newmode_shower::lines_of("travel"), nullptr);
}

TEST_F(NpcTalks, TheDoneMarkerShowsFromTheTwentiethTalk) {
    for (const auto& [talks, done] : {std::pair{19, false}, std::pair{20, true}}) {
        save().set(keys::npc_talks(keys::poet_npc), talks);
        // No frame runs between this call and the checks, so the call itself must bring both
        // markers up to date.
        get<SIGN_NEWMODE>("PoetSign").musicOFF();
        EXPECT_EQ(shown("Done"), done) << talks;
        EXPECT_EQ(shown("Waiting"), !done) << talks;
    }
}

class TalkPage : public Stage {
protected:
    // The page is staged inactive and then activated, so each call is a fresh opening. Earlier
    // payments are remembered only through the save.
    void show_page(bool with_coins) {
        stage(std::string("[") + (with_coins ? "{CoinManager: {}}, " : "") +
              "{name: Page, active: false, newmode_npc_mng: {poetrytxt: Count, poetry_rew4: Fourth, poetry_rew5: Fifth,"
              " poetrydone: Done}, children: [{name: Count, Text: {}}, {name: Fourth, active: false},"
              " {name: Fifth, active: false}, {name: Done, active: false}]}]");
        object("Page").activate();
        run_frames(1);
    }
};

TEST_F(TalkPage, PaysEachTierOnceAndOnlyOnceItsCoinsWereGranted) {
    // Fifteen talks earn the first three tiers, 10 + 20 + 50 = 80 coins. The fourth is still
    // ahead, and its marker is the one that shows.
    save().set(keys::npc_talks(keys::poet_npc), 15);
    save().set(keys::coin, 0);
    // Where there is no coin service, nothing is paid and nothing is marked as paid.
    show_page(false);
    EXPECT_EQ(save().get(keys::coin), 0);
    // A tier marked here would be lost to the player, since a marked tier is not paid again.
    EXPECT_NE(save().get(keys::npc_reward_paid(keys::poet_npc, 1)), "t");
    show_page(true);
    EXPECT_EQ(save().get(keys::coin), 10 + 20 + 50);
    for (int tier = 1; tier <= 3; ++tier) EXPECT_EQ(save().get(keys::npc_reward_paid(keys::poet_npc, tier)), "t");
    EXPECT_NE(save().get(keys::npc_reward_paid(keys::poet_npc, 4)), "t");
    EXPECT_EQ(text_of("Count"), "15");
    EXPECT_TRUE(object("Fourth").active_self());
    EXPECT_FALSE(object("Fifth").active_self());
    EXPECT_FALSE(object("Done").active_self());
    // A third opening finds the three tiers marked and leaves the 80 coins alone.
    show_page(true);
    EXPECT_EQ(save().get(keys::coin), 80);
}

}  // namespace
}  // namespace razmgah
