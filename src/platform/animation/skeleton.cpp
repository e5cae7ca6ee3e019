/*
 * Reads a skeleton from its description and turns a pose into one transform for each bone. Both
 * rest on the order of the bones: parse() accepts a parent just from those already read, so
 * place_bones() can work through them in one pass.
 */
#include "platform/animation/skeleton.hpp"

namespace razmgah {

Skeleton Skeleton::parse(const std::string& name, const Node& node) {
    node.allow_keys({"bones", "slots"});
    // The root is bone 0 and brings its own rest pose. `bones` and `rest` grow together, so one
    // index serves both.
    Skeleton skeleton{name, {{"root"}}, {}, {{0, 0, 0, 1, 1}}};
    for (const auto& [bone_name, bone] : node.required("bones").entries()) {
        bone.allow_keys({"parent", "at", "angle"});
        // A bone that names no parent hangs from the root.
        const std::size_t parent = bone["parent"] ? skeleton.bone_index(bone["parent"]) : 0;
        skeleton.bones.push_back({bone_name.text(), parent, bone["at"] ? bone["at"].vec2() : Vec2{}});
        skeleton.rest.push_back({bone.number_or("angle", 0), 0, 0, 1, 1});
    }
    for (const auto& [slot_name, slot] : node.required("slots").entries()) {
        slot.allow_keys({"bone", "piece", "shade"});
        // Piece and bone both default to the slot's name, so a slot "head" with neither shows the
        // piece "head" on the bone "head".
        skeleton.slots.push_back({slot_name.text(), (slot["piece"] ? slot["piece"] : slot_name).text(),
                                  skeleton.bone_index(slot["bone"] ? slot["bone"] : slot_name),
                                  slot["shade"] ? slot["shade"].color() : Color{}});
    }
    return skeleton;
}

std::size_t Skeleton::bone_index(const Node& bone_name) const {
    return bone_name.index_in(bones, "bone");
}

void Skeleton::place_bones(const Pose& pose, std::vector<Affine>& placed) const {
    placed.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // The pose needs an entry for each bone.
        const auto [angle, x, y, scale_x, scale_y] = pose[i];
        const Affine local = Affine::from(bones[i].joint + Vec2{x, y}, angle, {scale_x, scale_y});
        // The parent has been placed by now, and its turn and stretch carry over to the child. The
        // root is left out because its parent index is 0, itself.
        placed[i] = i == 0 ? local : placed[bones[i].parent] * local;
    }
}

}  // namespace razmgah
