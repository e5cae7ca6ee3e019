// Who has touched a thing, and whom a blow or a blast reaches.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/physics/collider.hpp"
#include "platform/scene/layer.hpp"
#include "shell/tags.hpp"

namespace razmgah {

// The player's own collider, or one below it on the player's body: the fighter senses triggers with a part of its
// own, so that what strikes it finds one collider.
bool is_player(const Collider& collider);

// What is within `range` of an attack's point, nearest first; nothing if there is no point.
std::vector<Collider*> within_reach(const SceneObject* point, float range, LayerMask mask);

// The same for those that have a Victim on their object, once for each collider.
template <class Victim>
std::vector<Victim*> victims_within(const SceneObject* point, float range, LayerMask mask) {
    std::vector<Victim*> victims;
    for (const Collider* found : within_reach(point, range, mask)) {
        if (auto* victim = found->object().get<Victim>()) victims.push_back(victim);
    }
    return victims;
}

// The same once for each victim, however many of its colliders are in reach: one blow, one wound.
template <class Victim>
std::vector<Victim*> each_victim_within(const SceneObject* point, float range, LayerMask mask) {
    std::vector<Victim*> victims;
    for (Victim* victim : victims_within<Victim>(point, range, mask)) {
        if (std::find(victims.begin(), victims.end(), victim) == victims.end()) victims.push_back(victim);
    }
    return victims;
}

}  // namespace razmgah
