/*
 * Sells things for the coins in the save. Both shops compare the price with the stored coins, take
 * it through the save, and refresh `coin`, which is a copy; a refusal takes nothing.
 */
#include "shell/shops.hpp"

#include "heroes/hero_movement.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/profile.hpp"
#include "shell/tags.hpp"
#include "shell/widgets.hpp"

namespace razmgah {

void StoreMain::update() {
    coin = save().get(keys::coin);
}

bool StoreMain::purchase(int price, const IntKey& counter) {
    // The stored coins, since the copy does not know of another purchase in this frame.
    if (save().get(keys::coin) < price) {
        refuse();
        return false;
    }
    save().add(counter);
    coin = save().add(keys::coin, -price);
    succes.activate();
    play(successnd);
    return true;
}

void StoreMain::refuse() {
    // The sign of an earlier purchase is hidden first, so that it does not stand beside the
    // refusal.
    succes.deactivate();
    error.activate();
    play(errorsnd);
}

void SHOP_FOOD::describe(Schema<SHOP_FOOD>& schema) {
    schema.field("coin", &SHOP_FOOD::coin);
    schema.field("error", &SHOP_FOOD::error);
    schema.field("player", &SHOP_FOOD::player);
    schema.fields("bought{}", &SHOP_FOOD::bought, 1);
    schema.field("on_served", &SHOP_FOOD::on_served);
    schema.field("on_refused", &SHOP_FOOD::on_refused);
    int number = 0;
    for (const Meal& meal : meals) {
        // The names run `buy1`, `buy2` and on in the order of `meals`, so reordering that table
        // changes what each button sells.
        schema.operation(numbered("buy{}", ++number), [meal](SHOP_FOOD& self) { self.buy(meal); });
    }
}

void SHOP_FOOD::buy(const Meal& meal) {
    coin = save().get(keys::coin);
    if (coin < meal.price) {
        play(error);
        on_refused.fire();
        return;
    }
    coin = save().add(keys::coin, -meal.price);
    player = scene().find_tagged(tags::player);
    if (auto* hero = player.component<Hero_Movement>()) {
        // `starthealth` grows before the healing, so `heal_by` already works with the raised
        // value.
        hero->starthealth += meal.health;
        hero->heal_by(meal.health);
    }
    set_all_active(bought, true);
    on_served.fire();
}

}  // namespace razmgah
