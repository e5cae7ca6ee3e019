// The gun shop's counter: 32 guns sold for coins, each shown as owned from the frame after it is bought, and the
// bundle and reward guns that the shop only shows once the save holds them.
#pragma once

#include <array>
#include <string>

#include "platform/store/key.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/shops.hpp"

namespace razmgah {

// A gun on sale. Its buy operation and its owned key are `<family><number>`, its buy row `<key>buy` and its owned
// marker `<key>bought`.
struct GunOnSale {
    std::string_view family;
    int number;
    int price;
    std::string_view select;  // the select of the gun selection that goes with it

    TextKey owned() const { return keys::weapon(family, number); }
    std::string name() const { return std::string(family) + std::to_string(number); }
};

class gunsmithitem : public StoreMain {
public:
    static const std::array<GunOnSale, 32> stock;

    static void describe(Schema<gunsmithitem>& schema);

    void start() override;
    void update() override;

    void buy(const GunOnSale& gun);

    std::array<Ref<SceneObject>, 3> rewgun;   // the reward guns' rows, shown once earned
    std::array<Ref<SceneObject>, 6> bbought;  // the bundles' owned markers
    // Each gun's buy row and owned marker, by the order of `stock`.
    std::array<Ref<SceneObject>, stock.size()> buy_rows, owned_markers;
};

}  // namespace razmgah
