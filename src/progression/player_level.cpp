/*
 * Turns gains of experience into levels. Each gain goes through set_bar, which keeps the field,
 * the two images and the store in step; the level itself rises later, when update finds the bar at
 * 1 or more. raise_level then stores the new level, calls on the coins, the level-up screen and
 * the hero, and empties the bar. What a kill adds and how the bar is tinted come from tables
 * sorted by level.
 */
#include "progression/player_level.hpp"

#include <algorithm>

#include "heroes/hero_movement.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "quests/quest_track.hpp"
#include "shell/currency.hpp"
#include "shell/keys/profile.hpp"
#include "shell/tags.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

constexpr int top_level = keys::top_player_level;

template <class T>
struct Band {
    // Inclusive. A band begins one above the last level of the band before it, so the rows must
    // rise in this field for the search in value_at to work.
    int last_level;
    T value;
};

// Shares of a bar per kill: at 0.2 about five kills fill it, at 0.01 about a hundred.
constexpr Band<float> kill_gains[] = {
    {5, 0.2F}, {20, 0.1F}, {35, 0.05F}, {100, 0.03F}, {200, 0.02F}, {250, 0.01F}, {top_level, 0.006F},
};

constexpr Band<Color> bar_colors[] = {
    {14, Color::bytes(58, 255, 0, 100)},   {29, Color::bytes(0, 157, 255, 120)},  {49, Color::bytes(255, 255, 0, 130)},
    {74, Color::bytes(255, 0, 140, 140)},  {119, Color::bytes(92, 92, 108, 150)}, {199, Color::bytes(255, 0, 0, 160)},
    {249, Color::bytes(255, 110, 0, 170)}, {299, Color::bytes(255, 224, 0, 180)},
};

// None above the last band.
template <class T, std::size_t count>
const T* value_at(const Band<T> (&bands)[count], int level) {
    // The first band that ends at or above the level: among the kill gains, level 20 still earns
    // 0.1 and level 21 earns 0.05.
    const auto band = std::ranges::lower_bound(bands, level, {}, &Band<T>::last_level);
    return band == std::end(bands) ? nullptr : &band->value;
}

}  // namespace

void levelsystem::describe(Schema<levelsystem>& schema) {
    schema.field("player1", &levelsystem::player1);
    schema.field("onkilllevelupshower", &levelsystem::onkilllevelupshower);
    schema.field("levelfill", &levelsystem::levelfill);
    schema.field("backing", &levelsystem::backing);
    schema.field("leveltext", &levelsystem::leveltext);
    schema.field("a", &levelsystem::a);
    schema.field("b", &levelsystem::b);
    schema.field("levelupscreen", &levelsystem::levelupscreen);
    schema.operation("levelupenemykill", &levelsystem::levelupenemykill);
    schema.operation("levelupenemykillMagicStone", &levelsystem::levelupenemykillMagicStone);
    schema.operation("leveluphiddenitem", &levelsystem::leveluphiddenitem);
    schema.operation("levelup", &levelsystem::levelup);
}

void levelsystem::start() {
    b = save().get(keys::level_progress);
    fill_bar();
    a = save().get(keys::player_level);
}

void levelsystem::update() {
    show_number(leveltext, a);
    // Past 299, or below 1, the image keeps the colour it had.
    if (const Color* color = value_at(bar_colors, a); color && a >= 1 && levelfill) levelfill->color = *color;
    // A level written from elsewhere may lie above the top; it never rises further.
    if (b >= 1 && a < top_level) raise_level();
}

void levelsystem::levelupenemykill() {
    Levelupset();
}

void levelsystem::levelup() {
    // The level rises at the next update, not here: a bar at 0.3 goes to 1.3 first.
    gain(1);
    if (auto* quests = scene().find<Quest_track>()) quests->OnstartQuestGeneral();
}

void levelsystem::Levelupset() {
    const float* amount = value_at(kill_gains, save().get(keys::player_level));
    // Above the last band a kill adds nothing, though the shower still shows.
    gain(amount ? *amount : 0);
}

void levelsystem::gain(float amount) {
    show_afresh(onkilllevelupshower);  // kills in quick succession each keep it up
    set_bar(b + amount);
}

void levelsystem::set_bar(float value) {
    b = value;
    fill_bar();
    save().set(keys::level_progress, b);
}

void levelsystem::fill_bar() const {
    if (levelfill) levelfill->set_fill_amount(b);
    if (backing) backing->set_fill_amount(b);
}

void levelsystem::raise_level() {
    a = saturating_add(a, 1);
    save().set(keys::player_level, a);
    if (auto* coins = scene().find<CoinManager>()) coins->ADDSkill();
    scene().spawn(levelupscreen, object().world_position());
    player1 = scene().find_tagged(tags::player);
    if (auto* hero = player1.component<Hero_Movement>()) hero->HealOnLevelUp();
    // Whatever exceeded 1 is dropped: 0.95 and a gain of 0.2 make 1.15, and the next level starts
    // from 0. Without this reset, update would raise the level again on the next frame.
    set_bar(0);
}

void levelshow::describe(Schema<levelshow>& schema) {
    schema.field("text", &levelshow::text);
}

void levelshow::update() {
    show_number(text, save().get(keys::player_level));
}

}  // namespace razmgah
