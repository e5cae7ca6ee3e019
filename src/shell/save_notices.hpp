// What the player is told of the save on disk, over every scene.
#pragma once

#include "platform/scene/schema.hpp"

namespace razmgah {

// Made by the first scene, it outlives the others.
class SaveNotices : public Component {
public:
    static void describe(Schema<SaveNotices>& schema);

    void start() override;
    void update() override;

    Ref<SceneObject> unreadable;  // shown once, when a damaged save was kept aside and a new one begun
    Ref<SceneObject> unwritable;  // shown while the save cannot be written
};

}  // namespace razmgah
