// What the coin shops share, and the stall that sells meals in a level.
#pragma once

#include <array>

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"
#include "platform/store/key.hpp"

namespace razmgah {

class AudioSource;

// The base of the shops that sell for coins.
class StoreMain : public Component {
public:
    template <class T>
    static void describe_store(Schema<T>& schema) {
        schema.field("coin", &StoreMain::coin);
        schema.field("error", &StoreMain::error);
        schema.field("succes", &StoreMain::succes);
        schema.field("errorsnd", &StoreMain::errorsnd);
        schema.field("successnd", &StoreMain::successnd);
    }

    void update() override;

    int coin = 0;  // as of this frame
    Ref<SceneObject> error, succes;
    Ref<AudioSource> errorsnd, successnd;

protected:
    // Takes the price, counts the purchase and shows the outcome. If it is true, the shop hands the item over.
    bool purchase(int price, const IntKey& counter);
    // Shows the refusal, as for too few coins.
    void refuse();
};

// Every meal raises the hero's health and its maximum until the level ends.
class SHOP_FOOD : public Component {
public:
    struct Meal {
        int price;
        float health;
    };
    static constexpr std::array<Meal, 4> meals{{{5, 10}, {10, 15}, {15, 20}, {20, 30}}};

    static void describe(Schema<SHOP_FOOD>& schema);

    void buy(const Meal& meal);

    int coin = 0;  // as of the last purchase
    Ref<AudioSource> error;
    Ref<SceneObject> player;
    std::array<Ref<SceneObject>, meals.size()> bought;  // any meal shows all the marks
    WiredEvent on_served, on_refused;
};

}  // namespace razmgah
