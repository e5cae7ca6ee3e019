// Coins and gems that are won but not yet paid. The debt is in the save, so nothing that ends the wait can lose it.
#pragma once

#include "platform/scene/component.hpp"

namespace razmgah {

enum class Currency { coins, gems };

// Pays after `delay` seconds of real time, unless the debt is settled first.
void pay_later(Component& payer, Currency currency, int amount, float delay);
void settle_dues(SaveStore& save);

// Pays, when the game starts, what the last run still owed.
class DuesSettler : public Component {
public:
    void start() override { settle_dues(save()); }
};

}  // namespace razmgah
