// The look applier: dresses a fighter's rig from the look record, when its scene starts and whenever a shop or a
// colour button changes the record. Its places are slots of the rig; its lists of pictures and materials are the
// rig's content, and a picture that the art does not hold yet leaves its place as it is.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gear/look_record.hpp"
#include "platform/animation/rig.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

// Six places dressed from one item: a picture list for each, and one list of materials for all six.
struct LookGear {
    std::array<std::string, 6> places;
    std::array<std::vector<std::string>, 6> pictures;
    std::vector<Material> materials;
};

class custom_head : public Component {
public:
    static void describe(Schema<custom_head>& schema);

    void start() override;

    void ONSTRT();        // redraws the rig from the look record
    void ShieldBroken();  // the shield becomes see-through for the rest of the scene

    std::string onlyhead = "f";  // anything but "f": the face only
    std::string noweapon = "f";  // anything but "f": weapons and shield are never touched
    Ref<Rig> figure;
    std::optional<LookRecord> look;  // set in the scene: a fixed look, worn in place of the save's

    // Slots of the figure.
    std::string HAIRS_place, HAIRB_place, FACIALHAIR_place, EAR_place, NOSE_place, EYEBROW_place, EYEB_place,
        EYEF_place, Helmet_place, ShieldB_place, ShieldF_place, WEAPONPLACE1, WEAPONPLACE2;
    // Picture names; "none" draws nothing.
    std::vector<std::string> hairmaterial, rishmaterial, abromaterial, goshmaterial, nosematerial, eyeFmaterial,
        eyeBmaterial, helmetSprite, shieldBsprite, shieldFsprite, WEAPONSPRITE;
    std::vector<Material> helmetmaterial, shieldmaterial, weaponmaterial, weapon2material;

    // Boots: left, right and front lower leg, then left, right and front foot. Trousers: hip, left and right upper
    // leg, left, right and front lower leg. Gloves: left and right lower arm, two pieces of the left hand, two of the
    // right. Armour: body, neck, left and right upper arm, left and right lower arm.
    LookGear boots, pants, gloves, armor;

    Ref<SceneObject> CAPE_PLACE;  // the cape: an object with a cloth strip, shown only while a cape is worn
    std::vector<Material> CAPEMATERIAL;

    std::string BOWB_BACKPLACE, BOWT_BACKPLACE, BOWSTRING_PLACE, MAGICWOODPLACE, SHOTYPLACE, PISPLACE;
    std::vector<std::string> BOWT_BACK, MAGICWOODAndBowbAndShoty_BACK;

    std::array<int, look_number_count> read{};  // the record as the last pass read it

private:
    Rig::Slot* place(const std::string& slot) const;
    // False if the index is outside the list: the place is then left as it is.
    bool put_picture(const std::string& slot, const std::vector<std::string>& pictures, int index) const;
    bool put_material(const std::string& slot, const std::vector<Material>& materials, int index) const;
    void show(const std::string& slot, bool shown) const;

    void dress_face(const LookRecord& record) const;
    void dress_gear(const LookGear& gear, std::span<const std::size_t> order, int item, int material) const;
    void dress_weapons(const LookRecord& record) const;
    void dress_back(const LookRecord& record) const;
};

}  // namespace razmgah
