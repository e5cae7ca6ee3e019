/*
 * Small components that make a scene reflect a choice held in the save. Those for the hero number
 * read it once in start, except FollowSelectedHero, which compares it every frame. The preview
 * character is a separate key: OnClick writes it, and CHSelect reads it every frame to switch
 * figures and cameras.
 */
#include "heroes/selected_hero.hpp"

#include <cmath>

#include "heroes/hero_profiles.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/settings.hpp"
#include "shell/widgets.hpp"

namespace razmgah {

void HERO_CMP::describe(Schema<HERO_CMP>& schema) {
    schema.field("hero", &HERO_CMP::hero);
}

void HERO_CMP::start() {
    // Hides the selected hero's own entry and leaves the others as they are.
    entry(hero, save().get(keys::hero)).deactivate();
}

void playershow::describe(Schema<playershow>& schema) {
    schema.field("skin", &playershow::skin);
    schema.field("newpos", &playershow::newpos);
    schema.field("rot", &playershow::rot);
    schema.field("skinshow", &playershow::skinshow);
}

void playershow::start() {
    skinshow = save().get(keys::hero);
    model = scene().spawn(entry(skin, skinshow), newpos);
    // A flat figure that is turned shows only its foreshortened width.
    if (model) model->scale.x *= std::cos(radians(rot));
}

void UI_HERO::describe(Schema<UI_HERO>& schema) {
    schema.field("heroid", &UI_HERO::heroid);
}

void UI_HERO::start() {
    if (save().get(keys::hero) != heroid) object().deactivate();
}

void color_ON_PLAYER::start() {
    const int hero = save().get(keys::hero);
    // The check guards the array index: a saved number outside 0 to 13 leaves the image its own
    // colour.
    if (auto* image = object().get<Image>(); image && is_hero(hero)) image->color = hero_profiles[hero].color;
}

void FollowSelectedHero::describe(Schema<FollowSelectedHero>& schema) {
    schema.field("view", &FollowSelectedHero::view);
}

void FollowSelectedHero::update() {
    const int hero = save().get(keys::hero);
    if (shown_ == hero) return;
    shown_ = hero;
    if (copy_) copy_->destroy();
    // The template is the same for every hero; a fresh copy runs its components' start again, and
    // so picks up the new number.
    copy_ = scene().spawn(view, &object());
}

void OnClick::describe(Schema<OnClick>& schema) {
    schema.fields("ch{}", &OnClick::labels, 1);
    for (int character = 1; character <= switchable_characters; ++character) {
        schema.operation(numbered("p{}", character), [character](OnClick& self) { self.choose(character); });
    }
}

void OnClick::choose(int character) {
    save().set(keys::preview_character, std::to_string(character));
    // Characters count from 1 and labels from 0, so character 3 marks labels[2].
    for (int i = 0; i < switchable_characters; ++i) label_choice(labels[i], i + 1 == character);
}

void CHSelect::describe(Schema<CHSelect>& schema) {
    schema.fields("player{}", &CHSelect::players, 1);
    schema.fields("cam{}", &CHSelect::cameras, 1);
}

void CHSelect::update() {
    const std::string& saved = save().get(keys::preview_character);
    // The text "3" gives index 2. Text of any other length gives -1 and changes nothing, so this
    // scheme cannot go beyond nine characters.
    const int chosen = saved.size() == 1 ? saved[0] - '1' : -1;
    if (chosen < 0 || chosen >= switchable_characters) return;
    for (int i = 0; i < switchable_characters; ++i) {
        players[i].set_active(i == chosen);
        cameras[i].set_active(i == chosen);
    }
}

}  // namespace razmgah
