#include "heroes/selection.hpp"

#include <utility>

#include "platform/scene/schema.hpp"

namespace razmgah {

int selected_hero(const SaveStore& save) {
    const int hero = save.get(keys::hero);
    return hero >= 0 && hero < heroes::count ? hero : keys::first_hero;
}

void ByHero::describe(Schema<ByHero>& schema) {
    schema.field("events", &ByHero::events);
}

void ByHero::on_enable() {
    const auto hero = std::size_t(selected_hero(save()));
    if (!std::exchange(fired_, true) && hero < events.size()) events[hero].fire();
}

}  // namespace razmgah
