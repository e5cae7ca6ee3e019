// Paints the drawables that stand in the world.
#pragma once

#include "platform/drawing/drawable.hpp"

namespace razmgah {

// Keeps its lists from frame to frame, so that painting allocates nothing.
class WorldPass {
public:
    void paint(Scene& scene, Painter& painter);

private:
    enum class Role : char { unknown, unseen, drawable, screen_space };

    struct Item {
        int order;
        std::size_t place_in_tree;
        Drawable* drawable;
        Affine place;
    };

    void gather(const SceneObject& object, const Affine& parent);
    Role role_of(const Component& component);

    std::vector<Item> items_;
    std::vector<Role> roles_;  // by component type, to spare a dynamic_cast for every component in every frame
};

}  // namespace razmgah
