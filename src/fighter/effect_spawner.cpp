/*
 * Effects are spawned at fixed points of the fighter and then moved to where they belong: dust to
 * the player's feet, sparks to the shield. The poison effect works in two steps, made ahead by
 * `EnPOIS` and put in place later by `lay_poison`.
 */
#include "fighter/effect_spawner.hpp"

#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/gear.hpp"
#include "shell/tags.hpp"

namespace razmgah {

void effectonland::describe(Schema<effectonland>& schema) {
    schema.field("player", &effectonland::player);
    schema.field("shield", &effectonland::shield);
    schema.field("landef_inst", &effectonland::landef_inst);
    schema.field("shieldef_inst", &effectonland::shieldef_inst);
    schema.field("fire_insta", &effectonland::fire_insta);
    schema.field("effect_land", &effectonland::effect_land);
    schema.field("effect_pois", &effectonland::effect_pois);
    schema.field("effect_shield1", &effectonland::effect_shield1);
    schema.field("effect_shield", &effectonland::effect_shield);
    schema.field("poisclone", &effectonland::poisclone);
    schema.operation("Show", &effectonland::Show);
    schema.operation("Shield", &effectonland::Shield);
    schema.operation("EnPOIS", &effectonland::EnPOIS);
}

SceneObject* effectonland::make(Template effect, const Ref<SceneObject>& place) const {
    return place ? scene().spawn(effect, place->world_position()) : nullptr;  // no point to make it at, no effect
}

void effectonland::Show() {
    player = scene().find_tagged(tags::player);
    SceneObject* dust = make(effect_land, landef_inst);
    // A player at (3, 2) gets the dust at (3, 1.25). If no player is found, it stays at the point
    // where it was made.
    if (dust && player) dust->set_world_position(player->world_position() - Vec2{0, 0.75F});
}

void effectonland::Shield() {
    // Read from the save at each call, so a change of shield shows at the next spark. Type 3 and
    // any type above 4 get an empty template.
    const int type = save().get(keys::chosen_item(keys::shield_slot));
    const Template effect = type == 0 || type == 1   ? effect_shield1
                            : type == 2 || type == 4 ? effect_shield
                                                     : Template();
    SceneObject* sparks = make(effect, shieldef_inst);
    if (sparks && shield) sparks->set_world_position(shield->world_position());
}

void effectonland::EnPOIS() {
    // Replaces the earlier reference. Without `fire_insta` it becomes null, and `lay_poison` then
    // does nothing.
    poisclone = make(effect_pois, fire_insta);
}

void effectonland::lay_poison(Vec2 point) {
    if (!poisclone) return;
    // Detached first, so that the effect stays at the point and does not follow its former parent.
    poisclone->set_parent(nullptr);
    poisclone->set_world_position(point);
    poisclone->activate();
}

}  // namespace razmgah
