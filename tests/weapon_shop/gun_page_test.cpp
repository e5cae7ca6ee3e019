// The gun page as shipped: every gun's select is wired to the panel by name and is reached only once the gun is had,
// shows the carried gun when pressed, and no two guns look alike.

#include <algorithm>
#include <map>
#include <set>

#include "fighter/weapon_display.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/weapons.hpp"
#include "support/stage.hpp"
#include "weapon_shop/gun_selection.hpp"
#include "weapon_shop/gun_shop.hpp"

namespace razmgah {
namespace {

bool lies_within(const SceneObject& object, const SceneObject& holder) {
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        if (above == &holder) return true;
    }
    return false;
}

// What a gun's row shows of it.
struct Look {
    Sprite sprite;
    Material material;
    int count = 0;  // of pictures
    friend bool operator==(const Look&, const Look&) = default;
};

class GunPageContent : public Stage {
protected:
    void SetUp() override {
        spawn("gun_page");
        // Every list on show at once, so that every row is in the scene.
        for (const char* list : {"pistols", "muskets", "shotguns", "pairs", "blunderbusses"}) {
            object(std::string(list) + "_list").set_active(true);
        }
    }

    static std::string select_of(const Gun& gun) { return std::string(gun.select) + "SLCT"; }

    // The card of the row that holds that select.
    const SceneObject& row_of(const Gun& gun) const {
        const SceneObject* row = &object(select_of(gun));
        while (row->parent()->name() != "Rows") row = row->parent();
        return *row;
    }
};

// A select tests nothing, so the page keeps it out of reach until the gun is had: inside its owned marker, its
// bundle's marker or its reward row. The two guns without any key are free.
TEST_F(GunPageContent, EachGunIsChosenOnlyOnceItIsHad) {
    auto& shop = the<gunsmithitem>();
    auto& panel = the<gunsmithbuy>();
    const std::map<std::string_view, std::string> bundles = {
        {"PistolB1", "b1bought"},  {"RIFLEB2", "b2bought"},   {"DoublePis7", "b3bought"},
        {"RIFLEB3", "b4bought"},   {"RIFLEB4", "b5bought"},   {"RIFLEB5", "b6bought"},
        {"REWARDGUN1", "rewgun1"}, {"REWARDGUN2", "rewgun2"}, {"REWARDGUN3", "rewgun3"},
    };
    std::set<std::string> gated;
    for (std::size_t i = 0; i < gunsmithbuy::guns.size(); ++i) {
        const Gun& gun = gunsmithbuy::guns[i];
        SCOPED_TRACE(gun.select);
        // The label is the one on the gun's own select.
        ASSERT_NE(panel.labels[i].get(), nullptr);
        EXPECT_EQ(panel.labels[i]->object().parent()->name(), select_of(gun));
        std::string holder;
        if (const auto on_sale = std::ranges::find(gunsmithitem::stock, gun.select, &GunOnSale::select);
            on_sale != gunsmithitem::stock.end()) {
            const auto at = std::size_t(on_sale - gunsmithitem::stock.begin());
            holder = on_sale->name() + "bought";
            EXPECT_EQ(shop.buy_rows[at].get(), &object(on_sale->name() + "buy"));
            ASSERT_EQ(shop.owned_markers[at].get(), &object(holder));
        } else if (bundles.contains(gun.select)) {
            holder = bundles.at(gun.select);
        }
        if (holder.empty()) {
            EXPECT_TRUE(gun.select == "Pistol8" || gun.select == "Rifle2");
            continue;
        }
        EXPECT_FALSE(object(holder).active_self());
        EXPECT_TRUE(lies_within(object(select_of(gun)), object(holder)));
        gated.insert(holder);
    }
    EXPECT_EQ(gated.size(), gunsmithitem::stock.size() + bundles.size());
    for (std::size_t n = 0; n < 6; ++n)
        EXPECT_EQ(shop.bbought[n].get(), &object("b" + std::to_string(n + 1) + "bought"));
    for (std::size_t n = 0; n < 3; ++n) EXPECT_EQ(shop.rewgun[n].get(), &object("rewgun" + std::to_string(n + 1)));
}

// Pressed, a select notes its gun and the page's picture of the carried gun turns to it, the earlier one put away.
TEST_F(GunPageContent, EachSelectShowsItsGunAsTheCarriedOne) {
    const auto& display = the<GunRespawn>();
    for (const Gun& gun : gunsmithbuy::guns) {
        SCOPED_TRACE(gun.select);
        object(select_of(gun)).get<Button>()->on_click.fire();
        EXPECT_EQ(save().get(keys::gun), gun.number);
        std::size_t shown = 0;
        for (const Ref<SceneObject>& model : display.models) shown += model && model->active_self() ? 1 : 0;
        // A pair shows both its pistols; the three reward guns have no model.
        EXPECT_EQ(shown, gun.number > 40 ? 0U : gun.group == gun_groups::double_pistol ? 2U : 1U);
    }
}

// The guns of a kind share one picture, so each must have a colour of its own; a pair is drawn as two pistols.
TEST_F(GunPageContent, NoTwoGunsLookAlike) {
    std::vector<Look> looks;
    for (const Gun& gun : gunsmithbuy::guns) {
        SCOPED_TRACE(gun.select);
        Look look;
        for (const auto& part : row_of(gun).children()) {
            for (const auto& inner : part->children()) {
                const Image* picture = inner->name() == "Picture" ? inner->get<Image>() : nullptr;
                if (!picture) continue;
                look.sprite = picture->sprite;
                look.material = picture->material;
                ++look.count;
            }
        }
        EXPECT_EQ(look.count, gun.group == gun_groups::double_pistol ? 2 : 1);
        EXPECT_EQ(std::ranges::count(looks, look), 0);
        looks.push_back(look);
    }
}

}  // namespace
}  // namespace razmgah
