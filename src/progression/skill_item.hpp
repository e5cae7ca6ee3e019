// The screen that sells the fighter's skills: its general tree and the trees of its weapons.
#pragma once

#include "platform/scene/binding.hpp"
#include "progression/fighter_skill_trees.hpp"

namespace razmgah {

class AudioSource;

class SkillItem : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    // The markers of one tree, each list by node from node 1. Every node has a lock in its list; that of a node
    // which is open from the start is never shown.
    struct TreeMarkers {
        Objects buy, lock, bought, done;
    };

    static void describe(Schema<SkillItem>& schema);

    void start() override { ONStart(); }
    void update() override;

    // Spends one point on a node that is not yet learned. It is the lock covers that keep closed nodes from sale.
    void buy(FighterTree tree, int node);
    // Sets every tree's page field; PanelSACTIVE then shows those pages.
    void changeint(int panel) { page_numbers.fill(panel); }
    void PanelSACTIVE();
    // Brings the markers of every tree up to the save: learned nodes leave the sale and open the nodes after
    // them, and a tree whose last nodes are all in sight is marked complete. It never locks or hides a mark again.
    void ONStart();

    Ref<SceneObject> succes, error;
    Ref<SceneObject> donech, donerage, donesw, donepotk, donebow, donemw, donefrag;
    Ref<AudioSource> successnd, errorsnd;
    int skill = 0;  // the unspent points, as of this frame or the last purchase
    std::array<int, fighter_tree_count> page_numbers{};
    std::array<Objects, fighter_tree_count> pages;
    std::array<TreeMarkers, fighter_tree_count> markers;

private:
    void refuse();
    void mark_learned_nodes(FighterTree tree);
    bool seen_complete(const TreeCompletion& completion) const;
    Ref<SceneObject>& badge_of(FighterTree tree);
};

}  // namespace razmgah
