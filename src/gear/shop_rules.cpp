/*
 * Switches shop objects and labels to match what is owned and chosen, reading the save but not
 * writing to it.
 */
#include "gear/shop_rules.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/owned.hpp"
#include "shell/widgets.hpp"

namespace razmgah {

void show_if_owned(const SaveStore& save, const TextKey& owned, const Ref<SceneObject>& buy,
                   const Ref<SceneObject>& bought) {
    if (save.get(owned) != keys::owned) return;
    bought.activate();
    buy.deactivate();
}

// An index beyond the family matches no row, so all rows are labelled unchosen and their covers
// shown.
void mark_chosen_row(std::span<const RowMarks> family, std::size_t chosen) {
    for (std::size_t row = 0; row < family.size(); ++row) {
        label_choice(family[row].label, row == chosen);
    }
    for (std::size_t row = 0; row < family.size(); ++row) {
        if (family[row].cover) family[row].cover->set_active(row != chosen);
    }
}

}  // namespace razmgah
