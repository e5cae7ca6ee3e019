// What shows the fighter's weapons in a level: the gun in the hand while aiming, a display of every gun, the gun's
// recoil, the sword put away while a gun is aimed, the HUD's pictures of the two weapons, the secondary weapon in
// the hand and on the back, and the glow of the magic swords' special colours.
#pragma once

#include <array>

#include "platform/content/template.hpp"
#include "platform/drawing/sprite.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

// The seven holders of the gun place, and the one that shows a "Gun" value.
enum class GunHolder { pistol, pistol_shotgun, shamkhal, shotgun, double_pistol, dompar, none };
GunHolder holder_of(int gun);

// On the fighter's gun place: shows the holder of the chosen "Gun", recoloured by its material.
class GunLoad : public Component {
public:
    static void describe(Schema<GunLoad>& schema);

    void start() override;

    void GUNUP();   // adds the chosen gun's holder to those shown
    void GUNDIS();  // hides them all

    Ref<SceneObject> PISTOL, PISSHOTGUN, SHOTGUN, SHAMKHAL, DPIS, DPIS2, DOMPAR;  // the two DPIS go together
    std::vector<Material> Gunmaterial;                                            // by "Gun"
    int a = 0;                                                                    // the "Gun" last shown
    int B = 0;  // 1: shows the gun when the scene starts
};

// One model for each gun; the chosen one is shown.
class GunRespawn : public Component {
public:
    static constexpr std::size_t model_count = 48;

    static void describe(Schema<GunRespawn>& schema);

    void start() override;

    void GUNUP();
    void gunoff();  // hides every model

    int A = 0;  // 1: shows the gun when the scene starts
    std::array<Ref<SceneObject>, model_count> models;
};

// Plays the recoil of the gun that is shown.
class GunAN : public Component {
public:
    static void describe(Schema<GunAN>& schema);

    void update() override;

    void fire();

    Ref<SceneObject> playerAN;  // the holder shown
};

// Puts the sword out of sight while the gun place below it is aiming.
class weaponoff : public Component {
public:
    static void describe(Schema<weaponoff>& schema);

    void update() override;

    Ref<SceneObject> sword;
};

// The HUD's pictures of the melee and the secondary weapon that are carried.
class WEAPONSHOW_CANVAS : public Component {
public:
    static void describe(Schema<WEAPONSHOW_CANVAS>& schema);

    void start() override;

    Ref<SceneObject> SWORD, BOW;
    std::vector<Sprite> icon_SPRITE;   // sword, axe, knife, big weapon, magic sword
    std::vector<Sprite> icon_SPRITE2;  // bow, magic wood, any gun
};

// The secondary weapon as the fighter carries it, in the hand or on the back: shows the model of "weapon2" in its
// colour, and draws and puts away the bow.
class weaponshow_ingame : public Component {
public:
    static void describe(Schema<weaponshow_ingame>& schema);

    void start() override { ONSTART(); }

    void ONSTART();
    void bowon();
    void bowoff();

    Ref<SceneObject> shoty, mw, bowb, bowt, bowstrings, shieldb, dmp, pis, sham;
    std::vector<Sprite> BOWT_BACK;                      // by "weapon2", for the bows 4 to 7
    std::vector<Sprite> MAGICWOODAndBowbAndShoty_BACK;  // by "weapon2"
    std::vector<Material> weapon2material;              // by "weapon2_cl"
    int a = 0;                                          // "weapon2"
    int b = 0;                                          // "weapon2_cl"
};

// The glow that the magic swords' special colours give their blade while it is drawn.
class effect_weapon : public Component {
public:
    static void describe(Schema<effect_weapon>& schema);

    void update() override;

    Ref<SceneObject> weapon;       // the blade's sprite: an alpha of exactly 0 means put away
    std::vector<Template> effect;  // 13 glows
    int a = 0;                     // 1 once settled for this drawing of the blade

private:
    std::vector<Ref<SceneObject>> shown_;  // the glows made
};

// Left empty; nothing refers to it.
class laserdmg : public Component {
public:
    static void describe(Schema<laserdmg>& /*schema*/) {}
};

}  // namespace razmgah
