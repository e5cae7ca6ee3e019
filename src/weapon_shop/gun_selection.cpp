/*
 * Lets content pick the carried gun through one generated operation for each row of a table.
 * `describe` binds the labels and operations by row, and `choose` writes the gun's group and
 * number to the save, then has the shared shop rule mark the matching label. The row position
 * links a gun to its label, while the number is what the save holds, so the two must not be
 * confused.
 */
#include "weapon_shop/gun_selection.hpp"

#include <algorithm>
#include <vector>

#include "gear/shop_rules.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {

using namespace gun_groups;

// Number 10 is absent, so from `Rifle2` on the position is one less than the number: number 11
// stands at index 10 and 43 at index 42. Label names follow their own scheme, as with `RIFLEB4`
// and "riflebundle3", so neither name can be derived from the other.
const std::array<Gun, 43> gunsmithbuy::guns{{
    {0, "Pistol1", pistol, "pistol1"},
    {1, "Pistol3", pistol, "pistol3"},
    {2, "Pistol2", pistol, "pistol2"},
    {3, "Pistol4", pistol, "pistol4"},
    {4, "Pistol7", pistol_shotgun, "pistol7"},
    {5, "Pistol6", pistol_shotgun, "pistol6"},
    {6, "Pistol5", pistol_shotgun, "pistol5"},
    {7, "Pistol8", pistol_shotgun, "pistol8"},
    {8, "PistolB1", pistol_shotgun, "pistolbundle1"},
    {9, "RIFLEB2", musket, "riflebundle2"},
    {11, "Rifle2", musket, "rifle2"},
    {12, "Rifle3", musket, "rifle3"},
    {13, "Rifle4", musket, "rifle4"},
    {14, "Rifle5", musket, "rifle5"},
    {15, "Rifle6", musket, "rifle6"},
    {16, "Rifle7", musket, "rifle7"},
    {17, "Rifle8", musket, "rifle8"},
    {18, "Rifle9", shotgun, "rifle9"},
    {19, "Rifle10", shotgun, "rifle10"},
    {20, "Rifle11", shotgun, "rifle11"},
    {21, "Rifle12", shotgun, "rifle12"},
    {22, "Rifle13", musket, "rifle13"},
    {23, "Rifle14", shotgun, "rifle14"},
    {24, "Rifle15", shotgun, "rifle15"},
    {25, "DoublePis1", double_pistol, "doublepis1"},
    {26, "DoublePis2", double_pistol, "doublepis2"},
    {27, "DoublePis3", double_pistol, "doublepis3"},
    {28, "DoublePis4", double_pistol, "doublepis4"},
    {29, "DoublePis5", double_pistol, "doublepis5"},
    {30, "DoublePis6", double_pistol, "doublepis6"},
    {31, "DoublePis7", double_pistol, "doublepis7"},
    {32, "RIFLEB3", blunderbuss, "domparbundle1"},
    {33, "RIFLEB4", shotgun, "riflebundle3"},
    {34, "RIFLEB5", blunderbuss, "domparbundle2"},
    {35, "DOMPAR1", blunderbuss, "dompar1"},
    {36, "DOMPAR2", blunderbuss, "dompar2"},
    {37, "DOMPAR3", blunderbuss, "dompar3"},
    {38, "DOMPAR4", blunderbuss, "dompar4"},
    {39, "DOMPAR5", blunderbuss, "dompar5"},
    {40, "DOMPAR6", blunderbuss, "dompar6"},
    {41, "REWARDGUN1", pistol, "rewgun1"},
    {42, "REWARDGUN2", shotgun, "rewgun2"},
    {43, "REWARDGUN3", pistol_shotgun, "rewgun3"},
}};

void gunsmithbuy::describe(Schema<gunsmithbuy>& schema) {
    // Each row yields one label field and one select operation. The index is captured by value,
    // since both callbacks outlive the loop.
    for (std::size_t i = 0; i < guns.size(); ++i) {
        schema.field_at<Ref<Text>>(guns[i].label, [i](gunsmithbuy& self) { return &self.labels[i]; });
        schema.operation(guns[i].select, [i](gunsmithbuy& self) { self.choose(guns[i]); });
    }
}

void gunsmithbuy::choose(const Gun& gun) {
    // The keys first, so that a label that is missing from the page cannot keep the gun from being noted.
    save().set(keys::gun_type, gun.group);
    save().set(keys::gun, gun.number);
    // All 43 are one family, since they all write "Gun"; none has colours to cover.
    std::vector<RowMarks> family;
    // A label that is not set still takes its place as a null entry; leaving it out would shift
    // the later rows away from their guns.
    for (const Ref<Text>& label : labels) family.push_back({label.get(), nullptr});
    // Finds the row by number because number and position differ after the gap. The gun must be
    // one from `guns`: an unlisted number would give 43, one past the last row.
    const auto chosen = std::ranges::find(guns, gun.number, &Gun::number);
    mark_chosen_row(family, std::size_t(chosen - guns.begin()));
}

}  // namespace razmgah
