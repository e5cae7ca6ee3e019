/*
 * Checks the fighter's skill screen: what a purchase spends, which markers and locks it changes,
 * which stats it raises and when a tree counts as complete. The fixture's open writes the points
 * to the save, spawns the page and runs one frame, so flags that the screen should find must be
 * saved before that call. Purchases go through buy with a tree and a node number, and the outcome
 * is read from the save and from the marker lists of that tree. Completion also depends on which
 * tree is in view, which show_tree controls.
 */
#include "progression/skill_item.hpp"

#include "gear/call_by_name.hpp"
#include "shell/keys.hpp"
#include "shell/keys/fighter.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using Tree = FighterTree;

class FighterSkills : public Stage {
protected:
    SkillItem& open(int points) {
        save().set(keys::skill_points, points);
        SkillItem& screen = *spawn("fighter_skills_page").get<SkillItem>();
        run_frames(1);
        return screen;
    }

    static const SkillItem::TreeMarkers& marks(const SkillItem& screen, Tree tree) {
        return screen.markers[std::size_t(tree)];
    }
    // Nodes count from 1 and the lists from 0, so node 5 is found at index 4.
    static bool shown(const SkillItem::Objects& list, int node) { return list[std::size_t(node - 1)]->active_self(); }
    static long locks_up(const SkillItem& screen, Tree tree) {
        return std::ranges::count_if(marks(screen, tree).lock,
                                     [](const SceneObject* lock) { return lock->active_self(); });
    }
    // Leaves exactly one tree active. The index is the slot's number: the tests use 0 for the
    // general tree, 3 for sw and 5 for rage.
    void show_tree(int index) {
        for (int each = 0; each < fighter_tree_count; ++each) {
            object(numbered("Slot{}", each)).find_below("Tree")->set_active(each == index);
        }
    }
};

TEST_F(FighterSkills, PurchasesInOneFrameNeverSpendMoreThanThereIs) {
    SkillItem& screen = open(1);
    screen.buy(Tree::bow, 1);
    // Runs in the same frame as the purchase before it, so the point must already be gone by now,
    // not at the next update.
    screen.buy(Tree::bow, 2);
    EXPECT_TRUE(save().get(keys::bow_skill(1)));
    EXPECT_FALSE(save().get(keys::bow_skill(2)));
    EXPECT_EQ(save().get(keys::skill_points), 0);
    EXPECT_EQ(save().get(keys::skills_bought), 1);
    EXPECT_TRUE(screen.error->active_self());
    EXPECT_FALSE(screen.succes->active_self());

    // A point that the heroes' screen spent in this frame is not spent again here.
    save().set(keys::skill_points, 1);
    // This frame lets the screen see one point before the save drops to 0. A purchase that relied
    // on a count from the last frame would still go through, so buy has to go by the save as it is
    // now.
    run_frames(1);
    save().set(keys::skill_points, 0);
    screen.buy(Tree::general, 1);
    EXPECT_EQ(save().get(keys::skill_points), 0);
    EXPECT_FALSE(save().get(keys::body_skill(1)));
}

TEST_F(FighterSkills, ALearnedNodeLeavesTheSaleAndOpensTheNodesAfterIt) {
    SkillItem& screen = open(100);
    struct Case {
        Tree tree;
        int node;
        std::vector<int> opened;
    };
    // The last member lists the nodes whose locks must go. General node 1 opens 4 and 5, so the
    // count of locks has to fall by exactly 2; an empty list means that no lock may change.
    const Case cases[] = {
        {Tree::general, 1, {4, 5}}, {Tree::general, 5, {9, 10}}, {Tree::general, 4, {}}, {Tree::general, 16, {21}},
        {Tree::fr, 2, {5}},         {Tree::bow, 10, {13}},       {Tree::rage, 3, {6}},   {Tree::ms, 6, {}},
        {Tree::ms, 12, {13}},       {Tree::ms, 21, {22}},        {Tree::dmp, 5, {}},     {Tree::dmp, 6, {7}},
    };
    for (const auto& [tree, node, opened] : cases) {
        const SkillItem::TreeMarkers& tree_marks = marks(screen, tree);
        const long locks_before = locks_up(screen, tree);
        ASSERT_TRUE(shown(tree_marks.buy, node)) << node;
        screen.buy(tree, node);
        EXPECT_FALSE(shown(tree_marks.buy, node)) << node;
        EXPECT_TRUE(shown(tree_marks.bought, node)) << node;
        EXPECT_TRUE(shown(tree_marks.done, node)) << node;
        EXPECT_EQ(locks_before - locks_up(screen, tree), std::ssize(opened)) << node;
        for (const int later : opened) EXPECT_FALSE(shown(tree_marks.lock, later)) << later;
    }
    EXPECT_EQ(save().get(keys::skills_bought), std::ssize(cases));

    // Bought again by its name, as a stray touch would: nothing more is spent.
    const int points = save().get(keys::skill_points);
    // This names the node that the last case bought. The assertion matters because a name that
    // reached no method would leave the points unchanged as well, and the check below would then
    // prove nothing.
    ASSERT_TRUE(call_by_name(screen, "SkillItem", "skilldmp6"));
    EXPECT_EQ(save().get(keys::skill_points), points);
}

TEST_F(FighterSkills, TheScreenOpensOnWhatTheSaveHolds) {
    // Saved before the page is spawned and with no call to buy, so the markers below can come only
    // from the save. Locks go one step ahead: bow node 1 frees node 4 but leaves 7 shut, while
    // body node 3 frees both 7 and 8.
    for (const FlagKey& learned : {keys::bow_skill(1), keys::magic_sword_skill(7), keys::body_skill(3)}) {
        save().set(learned, true);
    }
    SkillItem& screen = open(0);
    EXPECT_FALSE(shown(marks(screen, Tree::bow).buy, 1));
    EXPECT_FALSE(shown(marks(screen, Tree::bow).lock, 4));
    EXPECT_TRUE(shown(marks(screen, Tree::bow).lock, 7));
    EXPECT_FALSE(shown(marks(screen, Tree::ms).lock, 8));
    EXPECT_FALSE(shown(marks(screen, Tree::general).lock, 7));
    EXPECT_FALSE(shown(marks(screen, Tree::general).lock, 8));
    EXPECT_TRUE(shown(marks(screen, Tree::general).lock, 4));
}

TEST_F(FighterSkills, BonusNodesRaiseTheFighterAndTheShareOfItsSkills) {
    for (const FloatKey& stat :
         {keys::fighter_speed, keys::fighter_skill_speed, keys::fighter_health, keys::fighter_skill_health}) {
        save().set(stat, 100.0F);
    }
    SkillItem& screen = open(3);
    // Three nodes have to raise four stats, each from 100 to 105. A bonus applied twice would end
    // at 110 or more.
    for (const int node : {1, 2, 3}) screen.buy(Tree::general, node);
    EXPECT_FLOAT_EQ(save().get(keys::fighter_speed), 105);
    EXPECT_FLOAT_EQ(save().get(keys::fighter_skill_speed), 105);
    EXPECT_FLOAT_EQ(save().get(keys::fighter_health), 105);
    EXPECT_FLOAT_EQ(save().get(keys::fighter_skill_health), 105);
}

TEST_F(FighterSkills, ATreeIsCompleteWhenItsLastNodesAreSeenLearned) {
    SkillItem& screen = open(100);
    show_tree(3);
    // The earlier nodes of this tree are not learned, so completion rests on these three alone.
    // The mark comes with the purchase itself, with no frame or ONStart in between, because the
    // tree is in view.
    for (const int node : {10, 12, 13}) screen.buy(Tree::sw, node);
    EXPECT_TRUE(save().get(keys::sword_tree_complete));
    EXPECT_TRUE(screen.donesw->active());

    // The rage tree out of sight is marked only once it is shown again.
    for (const int node : {10, 12, 13}) screen.buy(Tree::rage, node);
    EXPECT_FALSE(save().get(keys::rage_tree_complete));
    show_tree(5);
    // Showing the tree is not enough by itself here; ONStart makes the screen look at the saved
    // nodes again.
    screen.ONStart();
    EXPECT_TRUE(save().get(keys::rage_tree_complete));

    // The general tree's last tier is never drawn, and the magic swords have no mark to earn.
    show_tree(0);
    // The 100 points cover this: six went on the two trees above and 16 go here, so a lack of
    // points cannot be why the tree stays incomplete.
    for (int node = 1; node <= 16; ++node) screen.buy(Tree::general, node);
    EXPECT_FALSE(save().get(keys::body_tree_complete));
    EXPECT_FALSE(screen.donech->active_self());
}

TEST_F(FighterSkills, APageThatATreeLacksLeavesThatTreeAsItWas) {
    SkillItem& screen = open(0);
    // Gives the index of the first active page, or the size of the list if none is active, which
    // matches neither expected value for a tree with more than 14 slots.
    const auto page_shown = [&](int list) {
        const SkillItem::Objects& pages = screen.pages[std::size_t(list)];
        return int(std::ranges::find_if(pages, [](const SceneObject* page) { return page->active_self(); }) -
                   pages.begin());
    };
    // Page 14 exists only in trees of 15 or more slots; one with 14 slots ends at index 13 and
    // keeps page 0. The two pages after it must not move the longer trees off page 14.
    for (const int page : {14, -1, 31}) {
        screen.changeint(page);
        screen.PanelSACTIVE();
    }
    for (int list = 0; list < fighter_tree_count; ++list) {
        EXPECT_EQ(std::ssize(screen.pages[std::size_t(list)]), shape_of(fighter_tree(list)).slots);
        EXPECT_EQ(page_shown(list), shape_of(fighter_tree(list)).slots > 14 ? 14 : 0) << list;
    }
}

}  // namespace
}  // namespace razmgah
