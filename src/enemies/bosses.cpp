/*
 * Stages boss fights around health and a saved choice. Low health starts a delayed event, and a
 * wide bar trades places with the small one as it is shown and hidden. The choice of boss travels
 * through the save: the buttons write it, and `bossrespawn` reads it once when it starts.
 */
#include "enemies/bosses.hpp"

#include <algorithm>

#include "enemies/melee_enemy.hpp"
#include "enemies/ranged_enemy.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/run.hpp"

namespace razmgah {
namespace {

constexpr float low_health = 60;
constexpr std::string_view gunner = "G";
constexpr std::string_view swordsman = "S";

}  // namespace

template <class Boss>
void LowHealthEvent<Boss>::describe(Schema<LowHealthEvent>& schema) {
    schema.field("enemyeventonlowhp", &LowHealthEvent::enemyeventonlowhp);
    schema.field("sec", &LowHealthEvent::sec);
    schema.field("thishappend", &LowHealthEvent::thishappend);
}

template <class Boss>
void LowHealthEvent<Boss>::update() {
    // A boss that is still hidden has not been given its health yet.
    const Boss* boss = enemyeventonlowhp;
    // Exactly 60 already counts as low. Each update below that line starts another wait, and a
    // boss healed in the meantime does not call off those already running.
    if (!boss || !boss->object().active() || boss->health > low_health) return;
    // The first wait to end takes the others with it.
    after(sec, [this] {
        thishappend.fire();
        remove();
    });
}

// The member definitions live in this source file, so each boss type in use must be instantiated
// here or its users will not link.
template class LowHealthEvent<EnemyBase>;
template class LowHealthEvent<ENEMYARROWMAN>;

void BossBar::describe(Schema<BossBar>& schema) {
    schema.field("boss", &BossBar::boss);
    schema.field("fill", &BossBar::fill);
    schema.field("small_bar", &BossBar::small_bar);
}

void BossBar::on_enable() {
    small_bar.deactivate();
}

void BossBar::on_disable() {
    // A dead boss gets no small bar back. This matters because `update()` hides this object on the
    // boss's death, which leads here.
    if (const Enemy* enemy = boss; enemy && enemy->alive()) small_bar.activate();
}

void BossBar::update() {
    const Enemy* enemy = boss;
    if (!enemy || !enemy->alive()) {
        object().deactivate();
        return;
    }
    // The maximum only grows, so the fill cannot pass 1. If health rises to 120 from a start of
    // 100, the bar is full at 120, and 60 then fills half of it.
    full_ = std::max({full_, enemy->starthealth, enemy->health});
    if (fill) fill->set_fill_amount(enemy->health / full_);
}

void BossBaseChoice::describe(Schema<BossBaseChoice>& schema) {
    schema.operation("Gunner", &BossBaseChoice::Gunner);
    schema.operation("SwordsMan", &BossBaseChoice::SwordsMan);
}

void BossBaseChoice::Gunner() {
    save().set(keys::chosen_boss, gunner);
}

void BossBaseChoice::SwordsMan() {
    save().set(keys::chosen_boss, swordsman);
}

void bossrespawn::describe(Schema<bossrespawn>& schema) {
    schema.field("firstboss", &bossrespawn::firstboss);
    schema.field("secondboss", &bossrespawn::secondboss);
}

void bossrespawn::start() {
    const std::string choice = save().get(keys::chosen_boss);
    // With no valid choice saved, both bosses keep the state that the scene gave them.
    if (choice != gunner && choice != swordsman) return;
    firstboss.set_active(choice == gunner);
    secondboss.set_active(choice == swordsman);
}

}  // namespace razmgah
