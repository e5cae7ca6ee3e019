/*
 * Turns the save's two health flags into notices, on an object that outlives its scene.
 */
#include "shell/save_notices.hpp"

#include <utility>

#include "platform/scene/scene_object.hpp"
#include "platform/store/save_store.hpp"
#include "shell/widgets.hpp"

namespace razmgah {

void SaveNotices::describe(Schema<SaveNotices>& schema) {
    schema.field("unreadable", &SaveNotices::unreadable);
    schema.field("unwritable", &SaveNotices::unwritable);
}

void SaveNotices::start() {
    object().survive_scene_loads();
}

void SaveNotices::update() {
    // Reading the flag also clears it, so one damaged save brings one notice, while the other
    // notice follows its flag in each frame.
    if (std::exchange(save().health.unreadable_set_aside, false)) show_afresh(unreadable);
    unwritable.set_active(save().health.unwritable);
}

}  // namespace razmgah
