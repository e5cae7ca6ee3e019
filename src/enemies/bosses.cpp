#include "enemies/bosses.hpp"

#include "enemies/enemy.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/run.hpp"

namespace razmgah {
namespace {

constexpr float low_health = 60;
constexpr std::string_view gunner = "G";
constexpr std::string_view swordsman = "S";

}  // namespace

void bossevent::describe(Schema<bossevent>& schema) {
    schema.field("enemyeventonlowhp", &bossevent::enemyeventonlowhp);
    schema.field("sec", &bossevent::sec);
    schema.field("thishappend", &bossevent::thishappend);
}

void bossevent::update() {
    // A boss that is still hidden has not been given its health yet.
    if (waiting_ || !enemyeventonlowhp || !enemyeventonlowhp->object().active()) return;
    if (enemyeventonlowhp->health <= low_health) LateCall();
}

TimedRoutine bossevent::LateCall() {
    waiting_ = true;
    co_await seconds(sec);
    thishappend.fire();
    remove();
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
    if (choice != gunner && choice != swordsman) return;
    firstboss.set_active(choice == gunner);
    secondboss.set_active(choice == swordsman);
}

}  // namespace razmgah
