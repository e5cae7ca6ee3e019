// Which hero plays, and what that hero has learned and carries.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/heroes.hpp"

namespace razmgah {

namespace heroes {
// The values of the key `keys::hero`.
enum : int {
    barzin,      // clay bombs
    azar,        // naphtha bombs
    garshasp,    // rage
    gordafarid,  // spear
    omid,        // shield
    bita,        // disk and burning blade
    arash,       // bow
    mahan,       // firecrackers
    simin,       // staff, heal and revive
    jamshid,     // magic bolts
    siavash,     // shield power
    nahid,       // knives
    bahador,     // poison
    arsalan,     // thunder
};
}  // namespace heroes

// A save that names no real hero gives the one that a new player starts with.
int selected_hero(const SaveStore& save);

// Bita dashes too, but only once her animation has wound up.
constexpr bool dashes_at_once(int hero) {
    return hero == heroes::omid || hero == heroes::arash || hero == heroes::mahan || hero == heroes::arsalan;
}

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

// Fires the selected hero's event as its object wakes, which is before anything in the scene starts.
class ByHero : public Component {
public:
    static void describe(Schema<ByHero>& schema);

    void on_enable() override;

    std::vector<WiredEvent> events;  // by hero

private:
    bool fired_ = false;
};

}  // namespace razmgah
