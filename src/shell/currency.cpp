/*
 * Pays out coins and skill points, and shows the result. The save holds the true totals: a grant
 * adds to it, and both the HUD labels and the pop-up read it back, so a grant must reach the save
 * before the pop-up is asked for. CoinManager does the granting, materialshower fills in the
 * pop-up, and Collisionoff turns the player's touch into a call on CoinManager. They find one
 * another through the scene, and each of these lookups allows for finding nothing.
 */
#include "shell/currency.hpp"

#include <algorithm>

#include "heroes/hero_movement.hpp"
#include "platform/clock/random.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "quests/quest_track.hpp"
#include "shell/contacts.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

// By world; a kill pays one entry, each as likely as the others.
const std::array<std::vector<int>, CoinManager::keyed_worlds> kill_drops{{
    {4, 1, 1, 2, 1, 3, 1, 1, 1, 2},
    {5, 2, 3, 1, 1, 1, 3, 4, 6, 2, 2, 2},
    {5, 4, 3, 2, 1, 2, 3, 4, 6, 4, 2},
    {5, 4, 3, 2, 1, 1, 2, 3, 5, 4},
    {5, 4, 3, 6, 1, 2, 3, 4, 5},
}};

constexpr int guardian_reward = 20;
constexpr int final_evil_reward = 50;
constexpr float skill_lock_seconds = 3;

}  // namespace

void CoinManager::describe(Schema<CoinManager>& schema) {
    schema.field("scenename", &CoinManager::scenename);
    schema.field("coin", &CoinManager::coin);
    schema.field("skill", &CoinManager::skill);
    schema.field("gem", &CoinManager::gem);
    schema.field("timer", &CoinManager::timer);
    schema.field("text", &CoinManager::text);
    schema.field("text2", &CoinManager::text2);
    schema.field("text3", &CoinManager::text3);
    schema.field("skillobj", &CoinManager::skillobj);
    schema.fields("levelupkeyw{}", &CoinManager::levelupkeyw, 1);
    for (int world = 1; world <= keyed_worlds; ++world) {
        // The lambda takes its world by value because it is called after the loop variable is
        // gone.
        schema.operation(numbered("ADDCoinW{}", world), [world](CoinManager& self) { self.drop_for_kill(world); });
    }
    schema.operation("ADDCoinMohit", &CoinManager::ADDCoinMohit);
    schema.operation("ADDCoinMagicStone", &CoinManager::ADDCoinMagicStone);
    schema.operation("ADDCoinMs", &CoinManager::ADDCoinMs);
    schema.operation("ADDHealMS", &CoinManager::ADDHealMS);
    schema.operation("AddcoinEvil", &CoinManager::AddcoinEvil);
    schema.operation("ADDCoinGUARDIAN", &CoinManager::ADDCoinGUARDIAN);
    schema.operation("ADDCoinchlng", &CoinManager::ADDCoinchlng);
    schema.operation("ADDCoingift", &CoinManager::ADDCoingift);
    schema.operation("ADDCoinnewmode", &CoinManager::ADDCoinnewmode);
    schema.operation("ADDCoinBigchlng", &CoinManager::ADDCoinBigchlng);
    schema.operation("ADDCoincontactus", &CoinManager::ADDCoincontactus);
    schema.operation("ADDSkill", &CoinManager::ADDSkill);
}

void CoinManager::start() {
    scenename = scene().name();
    coin = save().get(keys::coin);
    gem = save().get(keys::gem);
}

// Reads the save on each update instead of the fields coin, skill and gem, so amounts changed by
// other code show too; the fields can lag behind.
void CoinManager::update() {
    show_number(text, save().get(keys::coin));
    show_number(text2, save().get(keys::skill_points));
    show_number(text3, save().get(keys::gem));
}

void CoinManager::drop_for_kill(int world) {
    show_coin_text();
    // World 3 reads index 2. A world outside 1 to 5, such as 0 or 9, falls back to index 0 and so
    // cannot read past the tables.
    const int table = world >= 1 && world <= keyed_worlds ? world - 1 : 0;
    grant_with_pop_up(random().pick(kill_drops[std::size_t(table)]));
}

void CoinManager::ADDCoinMohit() {
    show_coin_text();
    grant_with_pop_up(1);
}

void CoinManager::ADDCoinMagicStone() {
    if (random().range(0, 7) == 0) grant(3);
}

void CoinManager::ADDCoinMs() {
    show_coin_text();
    if (random().range(0, 3) == 1) grant(2);
}

void CoinManager::ADDHealMS() {
    show_coin_text();
    // The coin label is already on when the draw is made, so it shows even if nothing is healed.
    if (random().range(0, 10) != 3) return;
    if (auto* hero = scene().find<Hero_Movement>()) {
        hero->health += 2;
        hero->Healthui();
    }
}

void CoinManager::AddcoinEvil() {
    grant_with_pop_up(final_evil_reward);
    check_hero_quests();
    save().add(keys::final_evil_kills);
}

// The key and the kill counts are in the save before the quests are checked.
void CoinManager::ADDCoinGUARDIAN() {
    show_coin_text();
    award_world_key();
    grant_with_pop_up(guardian_reward);
    check_hero_quests();
}

// The timer works as a lock: a granted point sets it to 1, and further calls return early until
// the callback clears it 3 seconds later. Of calls at 0, 2 and 4 seconds, the one at 2 is dropped,
// which leaves two points.
void CoinManager::ADDSkill() {
    if (timer != 0) return;
    skill = save().add(keys::skill_points);
    skillobj.activate();
    timer = 1;
    after(skill_lock_seconds, [this] { timer = 0; });
}

void CoinManager::grant(int coins) {
    coin = save().add(keys::coin, coins);
}

void CoinManager::grant_with_pop_up(int coins) {
    grant(coins);
    show_coin_pop_up(scene());
}

// The coin label comes on as the gem label goes off; either may be unset, and is then passed over.
void CoinManager::show_coin_text() {
    if (text3) text3->object().deactivate();
    if (text) text->object().activate();
}

void CoinManager::check_hero_quests() {
    if (auto* quests = scene().find<Quest_track>()) quests->OnstartQuestCH();
}

// Works from the scene name that start() stored. In "w2" the counters of world 2 go up and
// levelupkeyw[1] is spawned where this object stands; a scene with another kind of name matches no
// pass and gives nothing.
void CoinManager::award_world_key() {
    for (int world = 1; world <= keyed_worlds; ++world) {
        if (scenename != numbered("w{}", world)) continue;
        save().add(keys::world_keys(world));
        save().add(keys::world_guardian_kills(world));
        save().add(keys::guardian_kills);
        scene().spawn(levelupkeyw[std::size_t(world - 1)], object().world_position());
    }
}

void materialshower::describe(Schema<materialshower>& schema) {
    schema.field("materialmodel", &materialshower::materialmodel);
    schema.field("materialui", &materialshower::materialui);
    schema.field("materialpic", &materialshower::materialpic);
    schema.field("camppic", &materialshower::camppic);
    schema.operation("NOTIF", &materialshower::NOTIF);
}

void materialshower::NOTIF() {
    if (!materialui) return;
    // A pop-up still up from a moment ago shows itself afresh, or the new total would vanish almost at once.
    show_afresh(materialui);
    struct Shown {
        std::string_view model;
        const Sprite* picture;
        int total;
    };
    // All five totals are read, whichever is wanted. The pictures are pointers into this
    // component's own arrays, so a sprite is copied only once the match is known.
    const std::array<Shown, 5> kinds{{
        {"c", &materialpic[0], save().get(keys::coin)},
        {"g", &materialpic[1], save().get(keys::gem)},
        {keys::wood.name(), &camppic[0], save().get(keys::wood)},
        {keys::cloth.name(), &camppic[1], save().get(keys::cloth)},
        {keys::stone.name(), &camppic[2], save().get(keys::stone)},
    }};
    const auto kind = std::ranges::find(kinds, std::string_view(materialmodel), &Shown::model);
    // An unknown materialmodel ends here, after the pop-up has been shown, so the icon and number
    // stay as they were.
    if (kind == kinds.end()) return;

    const auto& parts = materialui->children();
    if (auto* icon = parts.empty() ? nullptr : parts.front()->get<Image>()) icon->sprite = *kind->picture;
    if (auto* total = materialui->get_in_children<Text>()) total->set_number(kind->total);
}

// NOTIF() reads materialmodel, so it is set first; it stays "c" afterwards.
void show_coin_pop_up(const Scene& scene) {
    auto* pop_up = scene.find<materialshower>();
    if (!pop_up) return;
    pop_up->materialmodel = "c";
    pop_up->NOTIF();
}

void Collisionoff::describe(Schema<Collisionoff>& schema) {
    schema.field("object1", &Collisionoff::object1);
    schema.field("on_taken", &Collisionoff::on_taken);
}

// The object is destroyed last because the steps before it still use this component's fields.
// Without a CoinManager in the scene the coin pays nothing, but it is taken all the same.
void Collisionoff::on_trigger_enter(Collider& other) {
    if (!is_player(other)) return;
    if (auto* coins = scene().find<CoinManager>()) coins->ADDCoinMohit();
    on_taken.fire();
    object1.deactivate();
    object().destroy();
}

}  // namespace razmgah
