// Makes the player's landing dust and shield sparks, and the flames of burning enemies.
#pragma once

#include "platform/content/template.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class effectonland : public Component {
public:
    static void describe(Schema<effectonland>& schema);

    void Show();    // landing dust
    void Shield();  // by the type of the fighter's shield
    void EnPOIS();  // makes the next `poisclone`
    // Leaves `poisclone` at that point, and switches it on if it has been waiting unseen.
    void lay_poison(Vec2 point);

    Ref<SceneObject> player, shield;
    Ref<SceneObject> landef_inst, shieldef_inst, fire_insta;  // where each effect is made
    Template effect_land, effect_pois;
    Template effect_shield1;     // for the shields 0 and 1
    Template effect_shield;      // for 2 and 4
    Ref<SceneObject> poisclone;  // the effect that the next burning enemy takes

private:
    SceneObject* make(Template effect, const Ref<SceneObject>& place) const;
};

}  // namespace razmgah
