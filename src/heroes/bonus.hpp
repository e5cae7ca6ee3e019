// Tables of what learned skills and equipped stones add.
#pragma once

#include "platform/store/save_store.hpp"

namespace razmgah {

// One row of a table of bonuses: `amount` goes to `owner`, a hero or a kind of ability, while `key` is set.
template <class Owner, class Amount = float>
struct Bonus {
    Owner owner;
    FlagKey key;
    Amount amount;
};

template <class Owner, class Amount, std::size_t rows>
Amount earned(const SaveStore& save, const Bonus<Owner, Amount> (&table)[rows], std::type_identity_t<Owner> owner) {
    Amount sum{};
    for (const auto& row : table) {
        if (row.owner == owner && save.get(row.key)) sum += row.amount;
    }
    return sum;
}

}  // namespace razmgah
