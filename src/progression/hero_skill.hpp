// The screen that sells the nodes of the heroes' skill trees, in the menu and inside a level.
#pragma once

#include "heroes/hero_profiles.hpp"
#include "platform/drawing/sprite.hpp"
#include "platform/scene/binding.hpp"

namespace razmgah {

class AudioSource;
class Image;

class Hero_Skill : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    static void describe(Schema<Hero_Skill>& schema);

    void start() override { ONStart(); }
    void update() override;

    // Spends one point. It is the covers on the buy buttons that keep locked and learned nodes from being bought.
    void buy(int hero, std::string_view node_number);
    // Sets every hero's page field; PanelSACTIVE then shows those pages.
    void changeint(int panel) { page_numbers.fill(panel); }
    void PanelSACTIVE();
    void Menuskill(int panel);
    void NormalTime();
    // Brings the markers up to date. It never hides a marker or locks a node again.
    void ONStart();

    std::string inlevel = "t";
    Ref<SceneObject> succes, error;
    Ref<AudioSource> successnd, errorsnd;
    int skill = 0;  // the unspent points, as of this frame
    Objects Menupanel;

    // By hero. The lists go by node, but for the locks, which begin at the second tier.
    std::array<Ref<SceneObject>, hero_count> badges;
    std::array<int, hero_count> page_numbers{};
    std::array<Objects, hero_count> pages, done_markers, locks, bought_markers;

private:
    void mark_learned_nodes(int hero);
    bool seen_complete(int hero) const;
};

// Makes a node in the tree look as its markers say.
class SkillNodeLook : public Component {
public:
    static void describe(Schema<SkillNodeLook>& schema);

    void start() override { late_update(); }
    void late_update() override;

    Ref<SceneObject> lock, done, page;  // what is read
    Ref<SceneObject> halo;              // shown with the page
    Ref<Image> face, icon;
    Sprite locked_face, open_face, learned_face;
};

}  // namespace razmgah
