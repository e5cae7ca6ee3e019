#include "shell/saved_amount.hpp"

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {

void SavedAmount::describe(Schema<SavedAmount>& schema) {
    schema.field("key", &SavedAmount::key);
}

void SavedAmount::update() {
    const int* amount = std::get_if<int>(save().find(key));
    if (auto* text = object().get<Text>()) text->set_number(amount ? *amount : 0);
}

}  // namespace razmgah
