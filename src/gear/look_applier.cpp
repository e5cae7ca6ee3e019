/*
 * Dresses a rig figure from a look record, which comes from the scene or else from the save. Each
 * number of the record indexes lists of picture names and materials that content supplies, and the
 * result is written into the sprite, material, tint and visibility of named rig slots. ONSTRT()
 * does the whole pass: tints and face first, then helmet, gear, cape and weapons if the figure is
 * more than a head. Numbers outside their lists leave the slots concerned as they were, so earlier
 * dressing can remain.
 */
#include "gear/look_applier.hpp"

#include "platform/animation/cloth_strip.hpp"

#include "platform/drawing/art.hpp"
#include "platform/engine.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/gear.hpp"

namespace razmgah {
namespace {

using enum LookNumber;

// As an entry in a picture list this empties the slot. A name that the art does not find is
// different: it leaves the slot's present sprite.
constexpr std::string_view blank = "none";

// Gives null for a negative index or one past the end, so record numbers can be passed in
// unchecked. The pointer leads into the list itself and lasts only as long as the list is
// unchanged.
template <class T>
const T* entry(const std::vector<T>& list, int index) {
    return index >= 0 && std::size_t(index) < list.size() ? &list[std::size_t(index)] : nullptr;
}

// An item is put on only whole: an index outside its pictures or its colours leaves the whole item as it was, so
// that no picture is worn in another item's colour.
template <class T>
bool holds(const std::vector<T>& list, int index) {
    return entry(list, index) != nullptr;
}

// The field names of one piece of gear: its six places, their six picture lists and its materials.
struct GearNames {
    // Position i of places belongs to position i of pictures; the dressing code pairs them by
    // index alone.
    std::array<std::string_view, 6> places, pictures;
    std::string_view materials;
};

// Registers thirteen fields for one piece: six places, six picture lists and the materials. The
// member pointer selects the piece, so boots, trousers, gloves and armour share this code.
void describe_gear(Schema<custom_head>& schema, LookGear custom_head::*gear, const GearNames& names) {
    for (std::size_t i = 0; i < 6; ++i) {
        schema.field_at<std::string>(names.places[i], [gear, i](custom_head& self) { return &(self.*gear).places[i]; });
        schema.field_at<std::vector<std::string>>(names.pictures[i],
                                                  [gear, i](custom_head& self) { return &(self.*gear).pictures[i]; });
    }
    schema.field_at<std::vector<Material>>(names.materials,
                                           [gear](custom_head& self) { return &(self.*gear).materials; });
}

// The order in which each piece of gear dresses its places.
constexpr std::array<std::size_t, 6> in_field_order = {0, 1, 2, 3, 4, 5};
// The order counts when two places name the same slot, because the last write stays. Trousers
// write the hip, index 0, last, so it wins over the legs.
constexpr std::array<std::size_t, 6> pants_order = {5, 3, 4, 1, 2, 0};
// The four hand places come first and the lower arms last, so an arm's picture wins in a shared
// slot.
constexpr std::array<std::size_t, 6> gloves_order = {2, 3, 4, 5, 0, 1};

// Blades 7 to 10 and 16 fill both weapon places. These ranges and those of carries_shield() do not
// overlap, and 11 to 15 are in neither.
bool has_twin_blade(int weapon) {
    return (weapon >= 7 && weapon <= 10) || weapon == 16;
}
bool carries_shield(int weapon) {
    return (weapon >= 0 && weapon <= 6) || (weapon >= 17 && weapon <= 20);
}

}  // namespace

// Content fills the fields by these strings, so they must keep their exact spelling,
// BOOTFOOTL_SPITE and its like included.
void custom_head::describe(Schema<custom_head>& schema) {
    schema.field("onlyhead", &custom_head::onlyhead);
    schema.field("noweapon", &custom_head::noweapon);
    schema.field("figure", &custom_head::figure);
    schema.field("look", &custom_head::look);
    schema.field("HAIRS_place", &custom_head::HAIRS_place);
    schema.field("HAIRB_place", &custom_head::HAIRB_place);
    schema.field("FACIALHAIR_place", &custom_head::FACIALHAIR_place);
    schema.field("EAR_place", &custom_head::EAR_place);
    schema.field("NOSE_place", &custom_head::NOSE_place);
    schema.field("EYEBROW_place", &custom_head::EYEBROW_place);
    schema.field("EYEB_place", &custom_head::EYEB_place);
    schema.field("EYEF_place", &custom_head::EYEF_place);
    schema.field("Helmet_place", &custom_head::Helmet_place);
    schema.field("ShieldB_place", &custom_head::ShieldB_place);
    schema.field("ShieldF_place", &custom_head::ShieldF_place);
    schema.field("WEAPONPLACE1", &custom_head::WEAPONPLACE1);
    schema.field("WEAPONPLACE2", &custom_head::WEAPONPLACE2);
    schema.field("hairmaterial", &custom_head::hairmaterial);
    schema.field("rishmaterial", &custom_head::rishmaterial);
    schema.field("abromaterial", &custom_head::abromaterial);
    schema.field("goshmaterial", &custom_head::goshmaterial);
    schema.field("nosematerial", &custom_head::nosematerial);
    schema.field("eyeFmaterial", &custom_head::eyeFmaterial);
    schema.field("eyeBmaterial", &custom_head::eyeBmaterial);
    schema.field("helmetSprite", &custom_head::helmetSprite);
    schema.field("shieldBsprite", &custom_head::shieldBsprite);
    schema.field("shieldFsprite", &custom_head::shieldFsprite);
    schema.field("WEAPONSPRITE", &custom_head::WEAPONSPRITE);
    schema.field("helmetmaterial", &custom_head::helmetmaterial);
    schema.field("shieldmaterial", &custom_head::shieldmaterial);
    schema.field("weaponmaterial", &custom_head::weaponmaterial);
    schema.field("weapon2material", &custom_head::weapon2material);
    describe_gear(
        schema, &custom_head::boots,
        {{"BOOTLOWERLEGL_PLACE", "BOOTLOWERLEGR_PLACE", "BOOTLOWERLEGF_PLACE", "BOOTFOOTL", "BOOTFOOTR", "BOOTFOOTF"},
         {"BOOTLOWERLEGL_SPRITE", "BOOTLOWERLEGR_SPRITE", "BOOTLOWERLEGF_SPRITE", "BOOTFOOTL_SPITE", "BOOTFOOTR_SPITE",
          "BOOTFOOTF_SPITE"},
         "BOOTMATERIAL"});
    describe_gear(schema, &custom_head::pants,
                  {{"PANTSHIP_PLACE", "PANTSUPPERLEGL_PLACE", "PANTSUPPERLEGR_PLACE", "PANTSLOWERLEGL_PLACE",
                    "PANTSLOWERLEGR_PLACE", "PANTSLOWERLEGF_PLACE"},
                   {"PANTSHIP_SPRITE", "PANTSUPPERLEGL_SPRITE", "PANTSUPPERLEGR_SPRITE", "PANTSLOWERLEGL_SPRITE",
                    "PANTSLOWERLEGR_SPRITE", "PANTSLOWERLEGF_SPRITE"},
                   "PANTMATERIAL"});
    describe_gear(schema, &custom_head::gloves,
                  {{"GLOVELOWERARML_PLACE", "GLOVELOWERARMR_PLACE", "GLOVEHANDL0_PLACE", "GLOVEHANDL1_PLACE",
                    "GLOVEHANDR0_PLACE", "GLOVEHANDR_PLACE"},
                   {"GLOVELOWERARML_SPRITE", "GLOVELOWERARMR_SPRITE", "GLOVEHANDL0_SPRITE", "GLOVEHANDL1_SPRITE",
                    "GLOVEHANDR0_SPRITE", "GLOVEHANDR_SPRITE"},
                   "GLOVEMATERIAL"});
    describe_gear(schema, &custom_head::armor,
                  {{"ARMORBODY_PLACE", "ARMORNECK_PLACE", "ARMORUPPERARML_PLACE", "ARMORUPPERARMR_PLACE",
                    "ARMORLOWERARML_PLACE", "ARMORLOWERARMR_PLACE"},
                   {"ARMORBODY_SPRITE", "ARMORNECK_SPRITE", "ARMORUPPERARML_SPRITE", "ARMORUPPERARMR_SPRITE",
                    "ARMORLOWERARML_SPRITE", "ARMORLOWERARMR_SPRITE"},
                   "ARMORMATERIAL"});
    schema.field("CAPE_PLACE", &custom_head::CAPE_PLACE);
    schema.field("CAPEMATERIAL", &custom_head::CAPEMATERIAL);
    schema.field("BOWB_BACKPLACE", &custom_head::BOWB_BACKPLACE);
    schema.field("BOWT_BACKPLACE", &custom_head::BOWT_BACKPLACE);
    schema.field("BOWSTRING_PLACE", &custom_head::BOWSTRING_PLACE);
    schema.field("MAGICWOODPLACE", &custom_head::MAGICWOODPLACE);
    schema.field("SHOTYPLACE", &custom_head::SHOTYPLACE);
    schema.field("PISPLACE", &custom_head::PISPLACE);
    schema.field("BOWT_BACK", &custom_head::BOWT_BACK);
    schema.field("MAGICWOODAndBowbAndShoty_BACK", &custom_head::MAGICWOODAndBowbAndShoty_BACK);
    schema.lettered_fields(&custom_head::read, 'a');
    schema.operation("ONSTRT", &custom_head::ONSTRT);
    schema.operation("ShieldBroken", &custom_head::ShieldBroken);
}

// The same pass is also registered as an operation, so the figure can be dressed again later.
void custom_head::start() {
    ONSTRT();
}

// Null means no figure, no slot name or no such slot. Callers test for it, which lets a figure
// leave places unwired.
Rig::Slot* custom_head::place(const std::string& slot) const {
    return figure && !slot.empty() ? figure->slot(slot) : nullptr;
}

// The result tells whether the index is in the list, not whether anything was drawn: a place
// without a slot still returns true. On false nothing has changed.
bool custom_head::put_picture(const std::string& slot, const std::vector<std::string>& pictures, int index) const {
    const std::string* name = entry(pictures, index);
    if (!name) return false;
    Rig::Slot* dressed = place(slot);
    if (!dressed) return true;
    if (*name == blank) {
        dressed->sprite = {};
    } else if (Sprite picture = engine().art().find(*name)) {
        dressed->sprite = picture;
    }
    return true;
}

// Follows the same contract as put_picture(): false only for an index outside the list.
bool custom_head::put_material(const std::string& slot, const std::vector<Material>& materials, int index) const {
    const Material* material = entry(materials, index);
    if (!material) return false;
    if (Rig::Slot* dressed = place(slot)) dressed->material = *material;
    return true;
}

void custom_head::show(const std::string& slot, bool shown) const {
    if (Rig::Slot* dressed = place(slot)) dressed->shown = shown;
}

void custom_head::ONSTRT() {
    // A look set on the component takes precedence, and the save is then not read.
    const LookRecord record = look ? *look : read_look_record(save());
    read = record.numbers;
    // Only these four slots are tinted from the record. A number for which look_colour() gives no
    // colour keeps the slot's present tint.
    for (const auto& [tint, slot] :
         {std::pair{LookTint::hair, &HAIRS_place}, std::pair{LookTint::rish, &FACIALHAIR_place},
          std::pair{LookTint::abro, &EYEBROW_place}, std::pair{LookTint::eye, &EYEF_place}}) {
        const std::optional<Color> colour = look_colour(record[tint]);
        Rig::Slot* dressed = place(*slot);
        if (colour && dressed) dressed->tint = *colour;
    }
    dress_face(record);
    // Any value other than "f" ends the pass here, so a head alone keeps its helmet, gear, weapon
    // and cape slots untouched, the cape's visibility included.
    if (onlyhead != "f") return;

    // Both numbers are checked before either write, since each put function checks only its own
    // list.
    if (holds(helmetSprite, record[helmet]) && holds(helmetmaterial, record[helmet_cl])) {
        put_picture(Helmet_place, helmetSprite, record[helmet]);
        put_material(Helmet_place, helmetmaterial, record[helmet_cl]);
    }
    // Should two pieces name the same slot, the later call wins: trousers over boots, gloves over
    // trousers, armour over all three.
    dress_gear(boots, in_field_order, record[boot], record[boot_cl]);
    dress_gear(pants, pants_order, record[pant], record[pant_cl]);
    dress_gear(gloves, gloves_order, record[glove], record[glove_cl]);
    // The qualifier is needed because plain armor means the gear member inside this class, which
    // hides the enumerator.
    dress_gear(armor, in_field_order, record[LookNumber::armor], record[armor_cl]);
    // The cape has a material but no picture. A nonzero colour beyond CAPEMATERIAL keeps the
    // cloth's old material, yet the cape is still shown below.
    if (auto* cloth = CAPE_PLACE.component<ClothStrip>()) {
        if (const Material* dye = entry(CAPEMATERIAL, record[cape_cl])) cloth->material = *dye;
    }
    if (noweapon == "f") dress_weapons(record);
    // A look set in the scene wears its own cape; otherwise this is the save's "cape_cl".
    CAPE_PLACE.set_active(record[cape_cl] != 0);
}

// Despite their names, the lists used here hold picture names, not materials. Each part is checked
// by itself, so one bad number does not hold back the others.
void custom_head::dress_face(const LookRecord& record) const {
    const int hair_item = record[hair];
    // Hair 12 and above changes neither hair slot, and a negative number fails inside
    // put_picture(). HAIRB_place is hidden before HAIRS_place is shown, so a slot shared by both
    // ends up visible.
    if (hair_item <= 11 && put_picture(HAIRS_place, hairmaterial, hair_item)) {
        show(HAIRB_place, false);
        show(HAIRS_place, true);
    }
    put_picture(FACIALHAIR_place, rishmaterial, record[rish]);
    put_picture(EYEBROW_place, abromaterial, record[abro]);
    put_picture(EAR_place, goshmaterial, record[gosh]);
    put_picture(NOSE_place, nosematerial, record[nose]);
    // One number picks both eye pictures, so the two lists must run in the same order.
    put_picture(EYEF_place, eyeFmaterial, record[eye]);
    put_picture(EYEB_place, eyeBmaterial, record[eye]);
}

// All six picture lists must hold the item before anything is written. If five lists have 14
// entries and one has 13, item 13 changes nothing at all.
void custom_head::dress_gear(const LookGear& gear, std::span<const std::size_t> order, int item, int material) const {
    if (!holds(gear.materials, material)) return;
    if (!std::ranges::all_of(gear.pictures, [item](const auto& pictures) { return holds(pictures, item); })) return;
    for (const std::size_t i : order) put_picture(gear.places[i], gear.pictures[i], item);
    for (const std::size_t i : order) put_material(gear.places[i], gear.materials, material);
}

void custom_head::dress_weapons(const LookRecord& record) const {
    const int blade = record[weapon];
    if (holds(WEAPONSPRITE, blade) && holds(weaponmaterial, record[weapon_cl])) {
        // Blade 8 dresses both places with the same picture and material; blade 3 dresses the
        // first and leaves the second as it is.
        for (const std::string* slot : {&WEAPONPLACE1, has_twin_blade(blade) ? &WEAPONPLACE2 : nullptr}) {
            if (!slot) continue;
            put_picture(*slot, WEAPONSPRITE, blade);
            put_material(*slot, weaponmaterial, record[weapon_cl]);
        }
    }
    const int shield_item = record[shield];
    // The shield depends on the blade's number, even if that blade had no picture above. Both
    // halves need their picture before either is touched, and they share one material.
    if (carries_shield(blade) && holds(shieldBsprite, shield_item) && holds(shieldFsprite, shield_item) &&
        holds(shieldmaterial, record[shield_cl])) {
        put_material(ShieldB_place, shieldmaterial, record[shield_cl]);
        put_picture(ShieldB_place, shieldBsprite, shield_item);
        put_picture(ShieldF_place, shieldFsprite, shield_item);
        put_material(ShieldF_place, shieldmaterial, record[shield_cl]);
    }
    dress_back(record);
}

// Numbers 0 to 3 use the wood place, 4 to 7 the bow places, 10 PISPLACE, and 8, 9 and 11
// SHOTYPLACE. All checks come before the first slot is shown or hidden.
void custom_head::dress_back(const LookRecord& record) const {
    const int back = record[weapon2];
    const bool bow = back >= 4 && back <= 7;
    // A secondary weapon without its pictures or its colour changes nothing on the back.
    if (!holds(MAGICWOODAndBowbAndShoty_BACK, back) || (bow && !holds(BOWT_BACK, back)) || back >= 12) return;
    if (!holds(weapon2material, record[weapon2_cl])) return;
    // This must stay a reference to the member: wanted() compares addresses, and a copy would
    // match no place.
    const std::string& drawn = back <= 3 ? MAGICWOODPLACE : bow ? BOWB_BACKPLACE : back == 10 ? PISPLACE : SHOTYPLACE;
    // Places may share a slot: a slot is shown when any of its places is.
    const std::array<const std::string*, 6> places = {&PISPLACE,       &MAGICWOODPLACE, &SHOTYPLACE,
                                                      &BOWT_BACKPLACE, &BOWB_BACKPLACE, &BOWSTRING_PLACE};
    const auto wanted = [&](const std::string* slot) {
        const bool bow_part = slot == &BOWT_BACKPLACE || slot == &BOWB_BACKPLACE || slot == &BOWSTRING_PLACE;
        return bow ? bow_part : slot == &drawn;
    };
    // Visibility is decided per slot name, not per place. If PISPLACE and SHOTYPLACE name one slot
    // and the number is 10, handling SHOTYPLACE alone would hide the slot just shown for PISPLACE.
    for (const std::string* slot : places) {
        show(*slot,
             std::ranges::any_of(places, [&](const std::string* other) { return *other == *slot && wanted(other); }));
    }
    // BOWT_BACK is indexed by the weapon number itself, without subtracting 4, so its first four
    // entries are never drawn. The bowstring gets visibility only, no picture or material.
    if (bow) {
        put_material(BOWT_BACKPLACE, weapon2material, record[weapon2_cl]);
        put_picture(BOWT_BACKPLACE, BOWT_BACK, back);
    }
    put_material(drawn, weapon2material, record[weapon2_cl]);
    put_picture(drawn, MAGICWOODAndBowbAndShoty_BACK, back);
}

// Makes both shield halves fully transparent and keeps their sprite, material and shown flag.
// ONSTRT() writes no tint to the shield places, so dressing again does not by itself restore them.
void custom_head::ShieldBroken() {
    if (noweapon != "f") return;
    for (const std::string* slot : {&ShieldB_place, &ShieldF_place}) {
        if (Rig::Slot* dressed = place(*slot)) dressed->tint.a = 0;
    }
}

}  // namespace razmgah
