/*
 * Shows the weapon that the save names for the current page, then records its class for the rest
 * of the game. ONSTRT reads the weapon and colour numbers, puts pictures and materials on the
 * pieces, looks up the weapon's class in the shop's table, and uses that class both to lay out the
 * pieces and to set the carried flags. Change and ChangeBack only switch the page, so ONSTRT has
 * to run after them. The weapon keys must be saved before ONSTRT is called, since it takes nothing
 * from its caller.
 */
#include "weapon_shop/weapon_preview.hpp"

#include <optional>

#include "platform/core/log.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/weapons.hpp"
#include "weapon_shop/weapon_table.hpp"

namespace razmgah {
namespace {

// Where the shown pieces stand for a class of weapons, in the preview's own units; turned -90 is a quarter turn
// clockwise on screen.
struct Placement {
    float scale;
    Vec2 position;
    float rotation;
};
struct Layout {
    // The w1 flag also decides who gets the placements. When it is set, first goes to w1 and
    // second is ignored; when it is clear, first goes to w2 and second to w3.
    bool w1, w2, w3, w4;
    Placement first;   // w1, or w2 of a pair
    Placement second;  // w3 of a pair
};

constexpr Layout blade{true, false, false, false, {55, {-120, 1}, -90}, {}};
constexpr Layout knives{false, true, true, false, {55, {-56, 73}, -90}, {55, {-56, -75}, -90}};
constexpr Layout long_haft{true, false, false, false, {50, {-83, 1}, -90}, {}};
// Both limbs share one position, so their pictures have to carry the offset between them. The
// string, w4, is only switched on here and keeps the placement, picture and material the scene
// gave it.
constexpr Layout bow{false, true, true, true, {47, {0, 0}, 0}, {47, {0, 0}, 0}};
constexpr Layout gun{true, false, false, false, {55, {-75, 0}, 0}, {}};
constexpr Layout pistol{true, false, false, false, {75, {-57, -29}, 0}, {}};

// The last magic sword is held like a club.
const Layout& layout_of(WeaponClass kind) {
    switch (kind) {
        case WeaponClass::knife: return knives;
        case WeaponClass::club:
        case WeaponClass::magic_sword3:
        case WeaponClass::staff: return long_haft;
        case WeaponClass::bow: return bow;
        case WeaponClass::pistol: return pistol;
        case WeaponClass::shotgun:
        case WeaponClass::blunderbuss:
        case WeaponClass::musket: return gun;
        // A class without a case of its own is laid out as a blade, so a new class that is held
        // differently needs a case here.
        default: return blade;
    }
}

void place(SceneObject* piece, const Placement& placement) {
    if (!piece) return;
    piece->scale = {placement.scale, placement.scale};
    piece->position = placement.position;
    piece->rotation = placement.rotation;
}

// A piece drawn in a panel has an Image; one drawn among sprites a SpriteRenderer.
void set_sprite(SceneObject* piece, const Sprite& sprite) {
    if (!piece) return;
    if (auto* image = piece->get<Image>()) image->sprite = sprite;
    if (auto* renderer = piece->get<SpriteRenderer>()) renderer->sprite = sprite;
}

void set_material(SceneObject* piece, const Material& material) {
    if (!piece) return;
    if (auto* image = piece->get<Image>()) image->material = material;
    if (auto* renderer = piece->get<SpriteRenderer>()) renderer->material = material;
}

// Gives a pointer into the list, or null when the index is negative or past the end. With 5
// entries, 4 gives the last one and 5 gives null. The pointer holds only while the list is not
// resized.
template <class T>
const T* entry(const std::vector<T>& list, int index) {
    return index >= 0 && index < int(list.size()) ? &list[std::size_t(index)] : nullptr;
}

}  // namespace

void weaponshoweronstore::describe(Schema<weaponshoweronstore>& schema) {
    schema.field("weaponpage", &weaponshoweronstore::weaponpage);
    schema.field("w1", &weaponshoweronstore::w1);
    schema.field("w2", &weaponshoweronstore::w2);
    schema.field("w3", &weaponshoweronstore::w3);
    schema.field("w4", &weaponshoweronstore::w4);
    schema.field("w1s", &weaponshoweronstore::w1s);
    schema.field("w2s", &weaponshoweronstore::w2s);
    schema.field("w2sbowt", &weaponshoweronstore::w2sbowt);
    schema.field("wMat", &weaponshoweronstore::wMat);
    schema.field("w2Mat", &weaponshoweronstore::w2Mat);
    schema.field("a", &weaponshoweronstore::a);
    schema.field("b", &weaponshoweronstore::b);
    schema.operation("ONSTRT", &weaponshoweronstore::ONSTRT);
    schema.operation("Change", &weaponshoweronstore::Change);
    schema.operation("ChangeBack", &weaponshoweronstore::ChangeBack);
}

void weaponshoweronstore::Change() {
    weaponpage = "t";
}

void weaponshoweronstore::ChangeBack() {
    weaponpage = "f";
}

// A picture or colour that the scene's lists lack is skipped on its own; the weapon's layout and flags are still
// written, so that a short list never leaves the fighter with the class of its last weapon.
void weaponshoweronstore::ONSTRT() {
    std::optional<WeaponPage> page;
    if (weaponpage == "f") page = WeaponPage::melee;
    if (weaponpage == "t") page = WeaponPage::secondary;
    // Any page text other than "f" or "t" ends here, before the numbers, the pieces or the flags
    // are touched.
    if (!page) return;
    const bool melee = *page == WeaponPage::melee;
    a = save().get(melee ? keys::melee_weapon : keys::secondary_weapon);
    b = save().get(melee ? keys::melee_weapon_colour : keys::secondary_weapon_colour);

    const auto sprite = [this](const Ref<SceneObject>& piece, const std::vector<Sprite>& list, const char* name) {
        if (const Sprite* found = entry(list, a)) {
            set_sprite(piece, *found);
        } else {
            log_debug("weaponshoweronstore: {} has no picture {}", name, a);
        }
    };
    if (melee) {
        // The hidden pieces are dressed too, since the layout that picks the visible ones is only
        // chosen further down.
        for (const Ref<SceneObject>* piece : {&w1, &w2, &w3}) sprite(*piece, w1s, "w1s");
    } else {
        sprite(w1, w2s, "w2s");
        // The two limbs of a bow differ, so w2 draws from its own list while w3 shares the list of
        // w1. Both lists are indexed by the same weapon number.
        sprite(w2, w2sbowt, "w2sbowt");
        sprite(w3, w2s, "w2s");
    }
    if (const Material* material = entry(melee ? wMat : w2Mat, b)) {
        for (const Ref<SceneObject>* piece : {&w1, &w2, &w3}) set_material(*piece, *material);
    } else {
        log_debug("weaponshoweronstore: no colour {}", b);
    }

    const std::span<const WeaponRow> rows = weapon_rows(*page);
    // A saved number outside the table has no class, so the layout and the flags stay as they
    // were.
    if (a < 0 || a >= int(rows.size())) return;
    const WeaponClass kind = rows[std::size_t(a)].kind;
    const Layout& layout = layout_of(kind);
    w1.set_active(layout.w1);
    w2.set_active(layout.w2);
    w3.set_active(layout.w3);
    w4.set_active(layout.w4);
    if (layout.w1) {
        place(w1, layout.first);
    } else {
        place(w2, layout.first);
        place(w3, layout.second);
    }

    const FlagKey carried = class_flag(kind);
    // Writes each flag of the page, not just the new one, so the class carried before is cleared
    // in the same pass. For a knife, the knife's flag becomes true and the page's other flags
    // false. The other page's flags are not part of this loop.
    for (const FlagKey& flag : class_flags(*page)) save().set(flag, flag.name() == carried.name());
}

}  // namespace razmgah
