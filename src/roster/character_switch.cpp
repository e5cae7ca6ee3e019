/*
 * Lets the player pick a preview character and shows it. OnClick and CHSelect share nothing but
 * the saved choice: one writes it on a press, the other reads it every frame and switches players
 * and cameras.
 */
#include "roster/character_switch.hpp"

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/settings.hpp"
#include "shell/widgets.hpp"

namespace razmgah {

void OnClick::describe(Schema<OnClick>& schema) {
    schema.fields("ch{}", &OnClick::labels, 1);
    for (int character = 1; character <= switchable_characters; ++character) {
        schema.operation(numbered("p{}", character), [character](OnClick& self) { self.choose(character); });
    }
}

void OnClick::choose(int character) {
    save().set(keys::preview_character, std::to_string(character));
    for (int i = 0; i < switchable_characters; ++i) label_choice(labels[i], i + 1 == character);
}

void CHSelect::describe(Schema<CHSelect>& schema) {
    schema.fields("player{}", &CHSelect::players, 1);
    schema.fields("cam{}", &CHSelect::cameras, 1);
}

void CHSelect::update() {
    const std::string& saved = save().get(keys::preview_character);
    // The saved text counts from 1 and the arrays from 0, so \"3\" gives 2. Empty or longer text
    // gives -1, and the character shown stays.
    const int chosen = saved.size() == 1 ? saved[0] - '1' : -1;
    if (chosen < 0 || chosen >= switchable_characters) return;
    for (int i = 0; i < switchable_characters; ++i) {
        players[i].set_active(i == chosen);
        cameras[i].set_active(i == chosen);
    }
}

}  // namespace razmgah
