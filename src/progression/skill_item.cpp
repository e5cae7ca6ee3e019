/*
 * Sells the nodes of the fighter's nine trees and keeps their markers in line with the store. Each
 * sold node has an operation of its own that leads to buy, which takes a point, sets the node's
 * flag, adds a body bonus where there is one and then calls ONStart. That goes over all the trees,
 * changes the markers of learned nodes, and after that checks the completions, which look at the
 * done markers just shown. Slots, keys, openers and completions come from the tree tables, so a
 * change of layout belongs there.
 */
#include "progression/skill_item.hpp"

#include <fmt/core.h>

#include "platform/audio/audio_source.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {
namespace {

// Of the first `count` objects. An index outside them changes nothing.
void show_only(const SkillItem::Objects& objects, int count, int shown) {
    // With 16 slots the last page is 15; a page number of 20 returns here and leaves the tree's
    // present page up.
    if (shown < 0 || shown >= count) return;
    for (int i = 0; i < count; ++i) entry(objects, i).set_active(i == shown);
}

// Node n stands at n - 1 in its tree's lists.
SceneObject* marker(const SkillItem::Objects& list, int node) {
    return entry(list, node - 1);
}

}  // namespace

void SkillItem::describe(Schema<SkillItem>& schema) {
    schema.field("succes", &SkillItem::succes);
    schema.field("error", &SkillItem::error);
    schema.field("donech", &SkillItem::donech);
    schema.field("donerage", &SkillItem::donerage);
    schema.field("donesw", &SkillItem::donesw);
    schema.field("donepotk", &SkillItem::donepotk);
    schema.field("donebow", &SkillItem::donebow);
    schema.field("donemw", &SkillItem::donemw);
    schema.field("donefrag", &SkillItem::donefrag);
    schema.field("successnd", &SkillItem::successnd);
    schema.field("errorsnd", &SkillItem::errorsnd);
    schema.field("skill", &SkillItem::skill);
    schema.lettered_fields(&SkillItem::page_numbers, 'A');
    schema.fields("panelsCH{}", &SkillItem::pages, 0);

    for (int index = 0; index < fighter_tree_count; ++index) {
        const FighterTree tree = fighter_tree(index);
        const FighterTreeShape& shape = shape_of(tree);
        // Named as the nodes' own markers are, without the number: "skill_2buy" lists "skill1_2buy", "skill2_2buy"...
        const auto list = [&](std::string name, SkillItem::Objects TreeMarkers::*member) {
            // The closure finds the list in whichever component it is given. It captures index and
            // member by value, because both are gone once the loop has moved on.
            schema.template field_at<Objects>(
                name, [index, member](SkillItem& self) { return &(self.markers[std::size_t(index)].*member); });
        };
        list(fmt::format("skill{}buy", shape.suffix), &TreeMarkers::buy);
        list(fmt::format("skill{}lock", shape.suffix), &TreeMarkers::lock);
        list(fmt::format("skill{}bought", shape.suffix), &TreeMarkers::bought);
        list(fmt::format("sk{}done", shape.suffix), &TreeMarkers::done);
        // Slots above sold have places in the marker lists but get no operation, so no button can
        // buy them by name.
        for (int node = 1; node <= shape.sold; ++node) {
            schema.operation(fmt::format("skill{}{}", shape.stem, node),
                             [tree, node](SkillItem& self) { self.buy(tree, node); });
        }
    }
    schema.operation("changeint", &SkillItem::changeint);
    schema.operation("PanelSACTIVE", &SkillItem::PanelSACTIVE);
    schema.operation("ONStart", &SkillItem::ONStart);
}

void SkillItem::update() {
    skill = save().get(keys::skill_points);
}

void SkillItem::refuse() {
    error.activate();
    succes.deactivate();
    play(errorsnd);
}

void SkillItem::buy(FighterTree tree, int node) {
    const FighterTreeShape& shape = shape_of(tree);
    if (node < 1 || node > shape.sold) return;
    const FlagKey key = shape.key(node);
    // A learned node is off sale: a second touch before its button goes, in the same frame, costs nothing.
    if (save().get(key)) return;
    // The count of this frame and the store both: a point spent elsewhere since the frame began is gone too.
    if (skill < 1 || save().get(keys::skill_points) < 1) {
        refuse();
        return;
    }
    save().add(keys::skills_bought);
    // The field is lowered at once, not at the next update, so a second purchase in this frame is
    // tested against what is left.
    skill = save().add(keys::skill_points, -1);
    save().set(key, true);
    succes.activate();
    play(successnd);

    // The bonus goes to the fighter's figure at once, and to the share that the gear's weight is reckoned on.
    if (tree == FighterTree::general && body_bonus(node) != BodyBonus::none) {
        const bool speed = body_bonus(node) == BodyBonus::speed;
        for (const FloatKey& stat : {speed ? keys::fighter_speed : keys::fighter_health,
                                     speed ? keys::fighter_skill_speed : keys::fighter_skill_health}) {
            // Added once per node, because a learned one has already returned above. A health of
            // 100 becomes 105, and a skill share of 0 becomes 5.
            save().set(stat, save().get(stat) + body_bonus_amount);
        }
    }
    ONStart();
}

void SkillItem::PanelSACTIVE() {
    for (int index = 0; index < fighter_tree_count; ++index) {
        show_only(pages[std::size_t(index)], shape_of(fighter_tree(index)).slots, page_numbers[std::size_t(index)]);
    }
}

void SkillItem::ONStart() {
    // All trees are marked before any completion is judged; the other way round, a node learned
    // just now would be missed until the next call.
    for (int index = 0; index < fighter_tree_count; ++index) mark_learned_nodes(fighter_tree(index));
    for (const TreeCompletion& completion : tree_completions) {
        if (!seen_complete(completion)) continue;
        save().set(completion.flag, true);
        badge_of(completion.tree).activate();
    }
}

void SkillItem::mark_learned_nodes(FighterTree tree) {
    const FighterTreeShape& shape = shape_of(tree);
    const TreeMarkers& marks = markers[std::size_t(tree)];
    for (int node = 1; node <= shape.sold; ++node) {
        if (!save().get(shape.key(node))) continue;
        // A tree may lack some of its markers, so each one is checked before use.
        if (SceneObject* bought = marker(marks.bought, node)) bought->activate();
        if (SceneObject* buy = marker(marks.buy, node)) buy->deactivate();
        // Goes over slots, not sold, and either opener is enough: a lock opened by nodes 3 and 5
        // lifts when one of them is learned.
        for (int later = 1; later <= shape.slots; ++later) {
            SceneObject* lock = marker(marks.lock, later);
            if (lock && openers_of(tree, later).opens(node)) lock->deactivate();
        }
        if (SceneObject* done = marker(marks.done, node)) done->activate();
    }
}

bool SkillItem::seen_complete(const TreeCompletion& completion) const {
    const Objects& done = markers[std::size_t(completion.tree)].done;
    for (const int node : completion.nodes) {
        // The zeros are padding: a list such as 14, 15, 0, 0, 0 checks two nodes. Going on, node 0
        // would ask for position -1.
        if (node == 0) break;
        const SceneObject* shown = marker(done, node);
        if (!(shown && shown->active())) return false;
    }
    return true;
}

Ref<SceneObject>& SkillItem::badge_of(FighterTree tree) {
    switch (tree) {
        case FighterTree::general: return donech;
        case FighterTree::rage: return donerage;
        case FighterTree::sw: return donesw;
        case FighterTree::potk: return donepotk;
        case FighterTree::bow: return donebow;
        case FighterTree::mw: return donemw;
        // fr, ms and dmp share this badge. A new tree with a badge of its own needs a case, or it
        // would light this one.
        default: return donefrag;
    }
}

}  // namespace razmgah
