// The gun panel of the fighter's HUD: the carried class's fire button and its special shot, the out-of-ammo marker
// laid over the fire button, and the picture of the chosen grenade.
#pragma once

#include "platform/content/template.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

// Where the panel's buttons stand: their centres, in pixels from the panel's bottom right corner. The marker takes
// the fire button's spot, so it always lies over that button.
inline constexpr Vec2 fire_button_spot{-168, -56};
inline constexpr Vec2 special_button_spot{-280, -56};

// Makes a copy of a template inside the panel, centred on that spot.
SceneObject* make_on_spot(Template source, SceneObject* panel, Vec2 spot);

// Shows that the magazine is spent, once, over the fire button; the marker takes the touches that land on it.
class ammoout : public Component {
public:
    static void describe(Schema<ammoout>& schema);

    void AMMO_OUT();
    void OFF();  // puts the whole gun panel away

    Template ammo;            // the marker
    Ref<SceneObject> ALLGUN;  // the gun panel
    int a = 0;                // 1 once the marker is made
};

// Makes the buttons of the carried secondary weapon when the scene starts: its fire button and, once its skill is
// learned, its special shot.
class guntypeshow : public Component {
public:
    static void describe(Schema<guntypeshow>& schema);

    void start() override;

    Ref<SceneObject> ALLGUN;
    std::vector<Template> GUNSUI;      // the fire buttons of the magic wood, shotgun, bow, dmp, pistol and shamkhal
    std::vector<Template> GUNSPECIAL;  // the special shots of all but the pistol
};

// Shows the picture of the grenade that is chosen.
class FRAGSHOW : public Component {
public:
    static void describe(Schema<FRAGSHOW>& schema);

    void start() override { onstart(); }
    void onstart();

    Ref<SceneObject> FRAG_FIRE, FRAG_POISON;
};

}  // namespace razmgah
