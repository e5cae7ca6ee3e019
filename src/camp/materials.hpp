// Wood, cloth and stone, which the camp's buildings are raised with: the shop that sells them in packs, the
// pick-ups that lie in the scenes, and the line of counters that shows the stocks.
#pragma once

#include <array>
#include <string>

#include "platform/scene/binding.hpp"
#include "platform/store/key.hpp"
#include "platform/ui/text.hpp"
#include "shell/shops.hpp"

namespace razmgah {

class RESOURCESHOP final : public StoreMain {
public:
    struct Pack {
        std::string_view name;  // of its buy operation, less "buying"
        IntKey material;
        int price, amount;
    };
    static const std::array<Pack, 12> packs;

    static void describe(Schema<RESOURCESHOP>& schema);

    void buy(const Pack& pack);
};

// Gives its material once to the player who walks into it.
class BaseMaterials final : public Component {
public:
    static void describe(Schema<BaseMaterials>& schema);

    void on_trigger_enter(Collider& other) override;

    std::string type;                    // "w" wood, "c" cloth, "s" stone
    int wood = 0, cloth = 0, stone = 0;  // as read at the touch
    int meghdar = 0;                     // how much it gives
};

// The camp's counters: wood, cloth, stone and the main hall's level.
class MaterialManager final : public Component {
public:
    static void describe(Schema<MaterialManager>& schema);

    void update() override;

    Ref<Text> text0, text1, text2, text3;
};

}  // namespace razmgah
