/*
 * Sells guns for coins and keeps each gun's buy row and owned marker in step with the save. One
 * fixed table drives it: describe binds two scene objects and a buy operation for each entry, and
 * an entry's position in the table is also its position in the two object arrays. A purchase only
 * writes the owned key; update reads the save on each frame and passes both objects on to be shown
 * or hidden, so buying needs no redraw of its own. Reward guns are looked up in start, bundles in
 * update.
 */
#include "weapon_shop/gun_shop.hpp"

#include "gear/shop_rules.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {

namespace {
using keys::blunderbuss_family, keys::pistol_family, keys::rifle_family, keys::twin_pistol_family;
}  // namespace

// The family and number together make the saved key and the scene names, so changing either one
// cuts a gun off from earlier purchases and from its scene objects. The price can change freely.
const std::array<GunOnSale, 32> gunsmithitem::stock{{
    {pistol_family, 1, 100, "Pistol1"},         {pistol_family, 2, 100, "Pistol2"},
    {pistol_family, 3, 100, "Pistol3"},         {pistol_family, 4, 225, "Pistol4"},
    {pistol_family, 5, 275, "Pistol5"},         {pistol_family, 6, 275, "Pistol6"},
    {pistol_family, 7, 275, "Pistol7"},         {rifle_family, 3, 550, "Rifle3"},
    {rifle_family, 4, 550, "Rifle4"},           {rifle_family, 5, 550, "Rifle5"},
    {rifle_family, 6, 550, "Rifle6"},           {rifle_family, 7, 550, "Rifle7"},
    {rifle_family, 8, 550, "Rifle8"},           {rifle_family, 9, 550, "Rifle9"},
    {rifle_family, 10, 200, "Rifle10"},         {rifle_family, 11, 200, "Rifle11"},
    {rifle_family, 12, 200, "Rifle12"},         {rifle_family, 13, 200, "Rifle13"},
    {rifle_family, 14, 200, "Rifle14"},         {rifle_family, 15, 550, "Rifle15"},
    {twin_pistol_family, 1, 400, "DoublePis1"}, {twin_pistol_family, 2, 400, "DoublePis2"},
    {twin_pistol_family, 3, 400, "DoublePis3"}, {twin_pistol_family, 4, 400, "DoublePis4"},
    {twin_pistol_family, 5, 400, "DoublePis5"}, {twin_pistol_family, 6, 400, "DoublePis6"},
    {blunderbuss_family, 1, 450, "DOMPAR1"},    {blunderbuss_family, 2, 450, "DOMPAR2"},
    {blunderbuss_family, 3, 450, "DOMPAR3"},    {blunderbuss_family, 4, 450, "DOMPAR4"},
    {blunderbuss_family, 5, 450, "DOMPAR5"},    {blunderbuss_family, 6, 450, "DOMPAR6"},
}};

void gunsmithitem::describe(Schema<gunsmithitem>& schema) {
    describe_store(schema);
    schema.fields("rewgun{}", &gunsmithitem::rewgun, 1);
    schema.fields("b{}bought", &gunsmithitem::bbought, 1);
    for (std::size_t i = 0; i < stock.size(); ++i) {
        const GunOnSale& gun = stock[i];
        schema.field_at<Ref<SceneObject>>(gun.name() + "buy", [i](gunsmithitem& self) { return &self.buy_rows[i]; });
        schema.field_at<Ref<SceneObject>>(gun.name() + "bought",
                                          [i](gunsmithitem& self) { return &self.owned_markers[i]; });
        // The operation keeps a reference to the table entry, which stays valid because the table
        // has static storage.
        schema.operation(gun.name(), [&gun](gunsmithitem& self) { self.buy(gun); });
    }
}

// Rewards earned while the shop is open show from its next opening.
void gunsmithitem::start() {
    for (std::size_t n = 0; n < rewgun.size(); ++n) {
        // Keys count from 1 and the array from 0: gun_reward(1) shows rewgun[0], gun_reward(3)
        // shows rewgun[2].
        if (save().get(keys::gun_reward(int(n) + 1)) == keys::owned) rewgun[n].activate();
    }
}

void gunsmithitem::update() {
    for (int n = int(bbought.size()); n >= 1; --n) {
        if (save().get(keys::gun_bundle(n)) == keys::owned) bbought[std::size_t(n) - 1].activate();
    }
    StoreMain::update();
    for (std::size_t i = 0; i < stock.size(); ++i) {
        show_if_owned(save(), stock[i].owned(), buy_rows[i], owned_markers[i]);
    }
}

// The owned marker follows on the next frame. Until then the buy row is still up and sells again, but only what the
// stored coins still pay for.
void gunsmithitem::buy(const GunOnSale& gun) {
    // A refused purchase returns before the owned key is written, so the gun stays unowned.
    if (!purchase(gun.price, keys::guns_bought)) return;
    save().set(gun.owned(), keys::owned);
}

}  // namespace razmgah
