/*
 * Polls one number of the save in each frame, so a change made anywhere shows without a signal.
 */
#include "shell/saved_amount.hpp"

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {

void SavedAmount::describe(Schema<SavedAmount>& schema) {
    schema.field("key", &SavedAmount::key);
}

namespace {

int saved_amount(const SaveStore& save, const std::string& key) {
    // `get_if` gives null both for a null pointer and for a value of another type, so a missing
    // key counts as 0 and its `ShownWhileNone` image shows.
    const int* amount = std::get_if<int>(save.find(key));
    return amount ? *amount : 0;
}

}  // namespace

void SavedAmount::update() {
    if (auto* text = object().get<Text>()) text->set_number(saved_amount(save(), key));
}

void ShownWhileNone::describe(Schema<ShownWhileNone>& schema) {
    schema.field("key", &ShownWhileNone::key);
}

void ShownWhileNone::update() {
    if (auto* image = object().get<Image>()) image->set_enabled(saved_amount(save(), key) <= 0);
}

}  // namespace razmgah
