#include "fighter/player_combat.hpp"

#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/random.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/stones.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// What the rage adds to each blow and to the pace of the swings, and what stone 5 adds besides.
struct RageBonus {
    int damage;
    float light_rate, heavy_rate;
};
constexpr RageBonus rage_bonus{10, 0.15F, 0.15F};
constexpr RageBonus stone_bonus{2, 0.07F, 0.025F};
constexpr int low_health_bonus = 10;

}  // namespace

void playercombat::describe(Schema<playercombat>& schema) {
    schema.field("b", &playercombat::b);
    schema.field("lightdmg", &playercombat::lightdmg);
    schema.field("heavydmg", &playercombat::heavydmg);
    schema.field("kickdamage", &playercombat::kickdamage);
    schema.field("attackdamage", &playercombat::attackdamage);
    schema.field("attackrate", &playercombat::attackrate);
    schema.field("attackrateheavy", &playercombat::attackrateheavy);
    schema.field("attackrange", &playercombat::attackrange);
    schema.field("kickrange", &playercombat::kickrange);
    schema.field("enobsnd", &playercombat::enobsnd);
    schema.field("hitmetal", &playercombat::hitmetal);
    schema.field("RAGESND", &playercombat::RAGESND);
    schema.field("attack", &playercombat::attack);
    schema.field("shieldbrokeeffect", &playercombat::shieldbrokeeffect);
    schema.operation("RAGEON", &playercombat::RAGEON);
    schema.operation("RAGEOF", &playercombat::RAGEOF);
    schema.operation("MAGICPOWERONLOWHP", &playercombat::MAGICPOWERONLOWHP);
    schema.operation("ShieldBroke", &playercombat::ShieldBroke);
}

void playercombat::start() {
    rage = scene().find_tagged(tags::rage_meter);
    shield = scene().find_tagged(tags::shield_display);
}

void playercombat::add_rage(int sign) {
    const auto add = [this, sign](const RageBonus& bonus) {
        lightdmg += sign * bonus.damage;
        heavydmg += sign * bonus.damage;
        kickdamage += sign * bonus.damage;
        attackrate += float(sign) * bonus.light_rate;
        attackrateheavy += float(sign) * bonus.heavy_rate;
    };
    add(rage_bonus);
    if (save().get(stones::stronger_rage)) add(stone_bonus);
}

void playercombat::RAGEON() {
    if (attack) attack->set_trigger("rage1");
    if (random().range(0, 2) == 0) play(RAGESND.get());
    add_rage(1);
}

void playercombat::RAGEOF() {
    add_rage(-1);
}

void playercombat::MAGICPOWERONLOWHP() {
    if (b != 0) return;
    b = 1;
    attackdamage += low_health_bonus;
}

void playercombat::ShieldBroke() {
    shield.deactivate();
    shieldbrokeeffect.activate();
}

}  // namespace razmgah
