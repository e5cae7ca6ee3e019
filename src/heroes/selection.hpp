// Which hero plays.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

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
