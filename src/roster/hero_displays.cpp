/*
 * Shows the saved hero selection in several ways, with keys::hero as the one state that the
 * components share. Four of them read it once in start, and FollowSelectedHero reads it again on
 * each update. None of them writes it.
 */
#include "roster/hero_displays.hpp"

#include <cmath>

#include "heroes/hero_profiles.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/heroes.hpp"

namespace razmgah {

void HERO_CMP::describe(Schema<HERO_CMP>& schema) {
    schema.field("hero", &HERO_CMP::hero);
}

void HERO_CMP::start() {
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
    // The is_hero test has to come before the lookup, because hero_profiles is indexed directly
    // with the saved number.
    if (auto* image = object().get<Image>(); image && is_hero(hero)) image->color = hero_profiles[hero].color;
}

void FollowSelectedHero::describe(Schema<FollowSelectedHero>& schema) {
    schema.field("view", &FollowSelectedHero::view);
}

void FollowSelectedHero::update() {
    const int hero = save().get(keys::hero);
    // shown_ starts out empty and so equals no number, which makes the first call spawn a copy
    // even for hero 0.
    if (shown_ == hero) return;
    shown_ = hero;
    if (copy_) copy_->destroy();
    copy_ = scene().spawn(view, &object());
}

}  // namespace razmgah
