// The joints of a cut-out figure and the slots that its pictures hang in. Pixels, y down, angles clockwise.
#pragma once

#include <array>

#include "platform/content/node.hpp"

namespace razmgah {

enum class Channel { angle, x, y, scale_x, scale_y };

// One bone's turn, its shift from its joint, and its stretch, indexed by Channel.
using BonePose = std::array<float, 5>;
using Pose = std::vector<BonePose>;

struct Skeleton {
    struct Bone {
        std::string name;
        std::size_t parent = 0;  // always an earlier bone
        Vec2 joint;
    };
    struct Slot {
        std::string name;
        std::string piece;  // the sprite of a skin that hangs here
        std::size_t bone = 0;
        Color shade;  // limbs on the far side are a little darker
    };

    static Skeleton parse(const std::string& name, const Node& node);

    std::size_t bone_index(const Node& bone_name) const;
    // Where each bone lies for a pose, relative to the figure's feet.
    void place_bones(const Pose& pose, std::vector<Affine>& placed) const;

    std::string name;
    std::vector<Bone> bones;  // the first is "root", at the feet
    std::vector<Slot> slots;  // back to front
    Pose rest;
};

}  // namespace razmgah
