/*
 * Turns the saved hero number into a valid one and fires that hero's event.
 */
#include "heroes/selection.hpp"

#include <utility>

#include "heroes/hero_profiles.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/heroes.hpp"

namespace razmgah {

int selected_hero(const SaveStore& save) {
    const int hero = save.get(keys::hero);
    return is_hero(hero) ? hero : keys::first_hero;
}

void ByHero::describe(Schema<ByHero>& schema) {
    schema.field("events", &ByHero::events);
}

void ByHero::on_enable() {
    const auto hero = std::size_t(selected_hero(save()));
    // The exchange comes first, so waking again fires nothing, even if the hero had no event.
    if (!std::exchange(fired_, true) && hero < events.size()) events[hero].fire();
}

}  // namespace razmgah
