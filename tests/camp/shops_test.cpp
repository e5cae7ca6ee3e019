// The camp's two shops, the decoration chooser with its three places, and the material pick-ups.

#include "camp/camp_manager.hpp"
#include "camp/decorations.hpp"
#include "camp/materials.hpp"
#include "platform/physics/collider.hpp"
#include "shell/currency.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/statistics.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

// One scene holds both shops, the chooser, the camp and the pick-up notice. The tests write the
// save first and then call open, which runs a frame so that the parts have met that save before
// anything is bought or chosen.
class CampShops : public Stage {
protected:
    void open(bool with_fighter = true) {
        std::string manager = "{name: Camp, BoxCollider: {}, CAMPMANAGER: {";
        std::string objects;
        // Three places with six looks each, named by place and choice, as tazinpl2_3. The
        // manager's field and the object share the name. All begin hidden, so one that is shown
        // was put up by the camp.
        for (int place = 1; place <= 3; ++place) {
            for (int choice = 0; choice <= 5; ++choice) {
                const std::string name = "tazinpl" + std::to_string(place) + "_" + std::to_string(choice);
                manager += name + ": " + name + ", ";
                objects += ", {name: " + name + ", active: false}";
            }
        }
        manager += "campbanner3: Banner3}}";
        objects += ", {name: Banner3, active: false}";
        std::string shop = "{name: Shop, campcosmeticshop: {succes: Success, error: Error";
        // Built from the shop's own table, so that an item added there gets its two objects here.
        // The buy button begins shown and the bought mark hidden; a sale swaps them.
        for (const auto& item : campcosmeticshop::items) {
            const std::string name(item.name);
            shop += ", " + name + "buy: " + name + "buy, " + name + "bought: " + name + "bought";
            objects += ", {name: " + name + "buy}, {name: " + name + "bought, active: false}";
        }
        shop += "}}";
        std::string chooser = "{name: Chooser, campcosmeticshower: {";
        // Five labels, numbered from 1, while the choices given to set_choice count from 0: choice
        // 2 is written on Label3.
        for (int n = 1; n <= 5; ++n) {
            chooser += std::string(n > 1 ? ", " : "") + "tazin" + std::to_string(n) + "text: Label" + std::to_string(n);
            objects += ", {name: Label" + std::to_string(n) + ", Text: {}}";
        }
        chooser += "}}";
        stage("[" + manager + ", " + shop + ", " + chooser +
              ", {name: Materials, RESOURCESHOP: {succes: Success, error: Error}}"
              ", {name: Success, active: false}, {name: Error, active: false}"
              ", {name: PopUp, materialshower: {materialui: Notice, camppic: [ui/icons/wood, ui/icons/cloth, "
              "ui/icons/stone]}}, {name: Notice, active: false, children: [{name: Icon, Image: {}}, {name: Total, "
              "Text: {}}]}" +
              (with_fighter ? ", {name: Fighter, tag: Player, playermovement: {}, BoxCollider: {}}" : "") + objects +
              "]");
        run_frames(1);
    }
    bool shown(std::string_view name) const { return object(name).active_self(); }
    std::vector<std::string> shown_at(int place) const {
        std::vector<std::string> names;
        for (int choice = 0; choice <= 5; ++choice) {
            const std::string name = "tazinpl" + std::to_string(place) + "_" + std::to_string(choice);
            if (shown(name)) names.push_back(name);
        }
        return names;
    }
};

TEST_F(CampShops, DecorationsAndBannersSellForTheirPriceAndShowAsOwned) {
    save().set(keys::coin, 50);
    open();
    campcosmeticshop& shop = get<campcosmeticshop>("Shop");
    // A purse that holds exactly the price is enough, and is left at 0. That also makes the next
    // purchase fail.
    shop.buy(campcosmeticshop::items[1]);  // tazin2, 50
    EXPECT_EQ(save().get(keys::coin), 0);
    EXPECT_EQ(save().get(keys::decoration(2)), keys::owned);
    EXPECT_TRUE(shown("tazin2bought"));
    EXPECT_FALSE(shown("tazin2buy"));
    shop.buy(campcosmeticshop::items[0]);  // refused
    EXPECT_TRUE(shown("Error"));
    EXPECT_EQ(save().get(keys::decoration(1)), "");
    save().set(keys::coin, 50);
    run_frames(1);
    shop.buy(campcosmeticshop::items[6]);  // banner3, 50
    // Counts the decoration and the banner alike, but not the refused purchase between them.
    EXPECT_EQ(save().get(keys::decorations_bought), 2);
    EXPECT_TRUE(shown("Banner3"));  // it flies in the camp
}

TEST_F(CampShops, NothingIsSoldWhileNoFighterIsInTheCamp) {
    save().set(keys::coin, 500);
    // With 500 coins the pack, which costs 60, could be paid for, so the missing fighter is what
    // refuses the sale. Both shops share one Error object, so its showing does not tell which of
    // them raised it.
    open(false);
    get<campcosmeticshop>("Shop").buy(campcosmeticshop::items[0]);
    get<RESOURCESHOP>("Materials").buy(RESOURCESHOP::packs[0]);
    EXPECT_EQ(save().get(keys::coin), 500);
    EXPECT_EQ(save().get(keys::stone), 0);
    EXPECT_TRUE(shown("Error"));
}

TEST_F(CampShops, EachPlaceShowsItsOwnChoice) {
    save().set(keys::placed_decoration(2), 3);
    open();
    EXPECT_EQ(shown_at(1), std::vector<std::string>{"tazinpl1_0"});
    // The third place, never chosen, leaves the second as it was.
    EXPECT_EQ(shown_at(2), std::vector<std::string>{"tazinpl2_3"});
    EXPECT_EQ(shown_at(3), std::vector<std::string>{"tazinpl3_0"});
    campcosmeticshower& chooser = get<campcosmeticshower>("Chooser");
    // Picks the place that the following set_choice writes to and that the labels describe, so it
    // has to come first.
    chooser.choose_place(3);
    chooser.set_choice(2);
    EXPECT_EQ(save().get(keys::placed_decoration(3)), 2);
    EXPECT_EQ(shown_at(3), std::vector<std::string>{"tazinpl3_2"});
    EXPECT_EQ(shown_at(2), std::vector<std::string>{"tazinpl2_3"});
    EXPECT_EQ(text_of("Label3"), campcosmeticshower::selected);
    chooser.choose_place(1);
    chooser.set_choice(0);  // the bare place
    // A place never chosen reads 0 and shows its look 0. The bare place, though chosen as 0, is
    // therefore stored as 5 and shows look 5.
    EXPECT_EQ(save().get(keys::placed_decoration(1)), 5);
    EXPECT_EQ(shown_at(1), std::vector<std::string>{"tazinpl1_5"});
    EXPECT_EQ(text_of("Label1"), campcosmeticshower::selected);
    // The labels now speak of the first place. The third still keeps its choice 2, but that is no
    // longer what they mark.
    EXPECT_EQ(text_of("Label3"), campcosmeticshower::select);
}

TEST_F(CampShops, PacksSellForTheirPrice) {
    struct Case {
        std::size_t pack;
        int coins;
        const IntKey& material;
        int gained;
    };
    // The first two rows sit on either side of a price: 60 coins buy the first pack and its 25
    // stone, 59 buy nothing.
    const Case cases[] = {
        {0, 60, keys::stone, 25}, {0, 59, keys::stone, 0}, {7, 230, keys::cloth, 500}, {9, 100, keys::wood, 100}};
    for (const Case& c : cases) {
        save() = SaveStore();
        save().set(keys::coin, c.coins);
        open();
        get<RESOURCESHOP>("Materials").buy(RESOURCESHOP::packs[c.pack]);
        EXPECT_EQ(save().get(c.material), c.gained) << RESOURCESHOP::packs[c.pack].name;
        EXPECT_EQ(save().get(keys::materials_bought), c.gained ? 1 : 0);
        // The price is taken from the pack itself: 60 less 60 leaves 0, while a refused purchase
        // leaves the 59 untouched.
        EXPECT_EQ(save().get(keys::coin), c.gained ? c.coins - RESOURCESHOP::packs[c.pack].price : c.coins);
    }
}

TEST_F(CampShops, APickUpPaysThePlayerOnceAndShowsWhatWasPicked) {
    struct Case {
        const char* type;
        const IntKey& material;
        std::string_view icon;
    };
    // Added once, ahead of the loop, though the scene is opened again for each material.
    add_templates("camp_test_pick: {BaseMaterials: {}}");
    for (const Case c : {Case{"w", keys::wood, "ui/icons/wood"}, Case{"c", keys::cloth, "ui/icons/cloth"},
                         Case{"s", keys::stone, "ui/icons/stone"}}) {
        save() = SaveStore();
        save().set(c.material, 5);
        // Unlike either total of the material, so a notice that showed the coins would not pass
        // for the 25 expected.
        save().set(keys::coin, 99);
        open();
        SceneObject& pick = spawn("camp_test_pick");
        pick.get<BaseMaterials>()->type = c.type;
        pick.get<BaseMaterials>()->meghdar = 20;
        Collider& fighter = *object("Fighter").get<Collider>();
        Collider& other = *object("Camp").get<Collider>();
        // The camp's collider does not carry the Player tag, so the pick-up must stay and pay
        // nothing.
        pick.get<BaseMaterials>()->on_trigger_enter(other);  // not the player
        EXPECT_EQ(save().get(c.material), 5);
        pick.get<BaseMaterials>()->on_trigger_enter(fighter);
        // A second touch by the same fighter pays nothing more: 5 and 20 make 25, not 45.
        pick.get<BaseMaterials>()->on_trigger_enter(fighter);
        EXPECT_EQ(save().get(c.material), 25) << c.type;
        EXPECT_FALSE(pick.active_self());
        EXPECT_EQ(text_of("Total"), "25");
        // The notice must choose the picture that fits the type, out of the wood, cloth and stone
        // listed in camppic.
        EXPECT_EQ(object("Icon").get<Image>()->sprite->name, c.icon);
    }
}

}  // namespace
}  // namespace razmgah
