// Hero_Movement's abilities: bombs, thrown weapons and the speed of the rage.
#include <utility>

#include "heroes/bonus.hpp"
#include "heroes/hero_movement.hpp"
#include "heroes/selection.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/inputs.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/stones.hpp"

namespace razmgah {
namespace {

// Rows give the hero, the key of the skill and the points healed for each use of the special
// button. Heroes without a row get nothing from it.
constexpr Bonus<int> heal_per_throw[] = {
    {heroes::bita, keys::hero_skill(heroes::bita, 16), 2},
    {heroes::arash, keys::hero_skill(heroes::arash, 16), 3},
    {heroes::mahan, keys::hero_skill(heroes::mahan, 16), 2},
    {heroes::nahid, keys::hero_skill(heroes::nahid, 16), 2},
    {heroes::bahador, keys::hero_skill(heroes::bahador, 16), 2},
};

}  // namespace

// Spawns the shot with the barrel's place and rotation, then pushes it against the barrel's up
// direction, so turning the barrel aims the shot. Without a barrel nothing is spawned, and a copy
// without a Rigidbody stays where it appears.
void launch(Template shot, const SceneObject* barrel, float force) {
    if (!barrel) return;
    const SceneObject* copy = barrel->scene().spawn(shot, barrel->world_position(), barrel->world_rotation());
    if (auto* body = copy ? copy->get<Rigidbody>() : nullptr) body->add_force(-barrel->up() * force);
}

void Hero_Movement::describe_abilities(Schema<Hero_Movement>& schema) {
    schema.field("BOMBspeed", &Hero_Movement::BOMBspeed);
    schema.field("Diskspeed", &Hero_Movement::Diskspeed);
    schema.field("ArrowSpeed", &Hero_Movement::ArrowSpeed);
    schema.field("bulletBOMB", &Hero_Movement::bulletBOMB);
    schema.field("bulletBomb1", &Hero_Movement::bulletBomb1);
    schema.field("bulletDisk1", &Hero_Movement::bulletDisk1);
    schema.field("arrowlasertemplate", &Hero_Movement::arrowlasertemplate);
    schema.field("barrel1BOMB", &Hero_Movement::barrel1BOMB);
    schema.field("barrel1DISK", &Hero_Movement::barrel1DISK);
    schema.field("defmax", &Hero_Movement::defmax);
    schema.field("rageonoroff", &Hero_Movement::rageonoroff);
    schema.field("ragerand", &Hero_Movement::ragerand);
    schema.field("rageeffect", &Hero_Movement::rageeffect);
    schema.operation("FireFRAG", &Hero_Movement::FireFRAG);
    schema.operation("FireProjectile", &Hero_Movement::FireProjectile);
    schema.operation("AtackRangeWiderArrow", &Hero_Movement::AtackRangeWiderArrow);
    schema.operation("RAGEON", &Hero_Movement::RAGEON);
    schema.operation("RAGEOF", &Hero_Movement::RAGEOF);
}

// The three buttons are tested independently, so one frame can serve several. A raised shield
// holds back the bomb and the special shot, but not the shield power.
void Hero_Movement::read_ability_buttons() {
    const Input& input = engine().input();
    if (input.button_down(inputs::bomb) && !shielded()) {
        if (heroclass == heroes::barzin) trigger("hit");
        if (heroclass == heroes::azar) trigger("frag");
        save().add(keys::grenades_thrown);
        // The bomb leaves 0.15 seconds after the press, while the trigger, the statistic and the
        // slowing take effect at once.
        after(0.15F, [this] { FireFRAG(); });
        SlowAfterFrag();
    }
    if (input.button_down(inputs::special) && !shielded()) {
        heal_by(earned(save(), heal_per_throw, heroclass));
        // Starts the animation and counts the shot, but spawns nothing; that is left to
        // FireProjectile, which is offered to content as an operation.
        trigger("sp_dis");
        save().add(keys::shots);
        SlowAfterFrag();
    }
    if (input.button_down(inputs::shield_power) && heroclass == heroes::siavash) {
        if (learned(16)) heal_by(5);
        // defmax makes the gain a single one: the first press turns a speed of 6 into 8 and sets
        // the mark, and later presses leave it at 8.
        if (save().get(stones::speed_on_shield_power) && defmax == 0) {
            CH_SPEED += 2;
            defmax = 1;
        }
    }
}

// Both heroes throw from the same barrel with the same force and differ only in the bomb. For
// other heroes the call does nothing.
void Hero_Movement::FireFRAG() {
    if (heroclass == heroes::barzin) launch(bulletBOMB, barrel1BOMB, BOMBspeed);
    if (heroclass == heroes::azar) launch(bulletBomb1, barrel1BOMB, BOMBspeed);
}

void Hero_Movement::FireProjectile() {
    if (heroclass == heroes::bita || heroclass == heroes::nahid) launch(bulletDisk1, barrel1DISK, Diskspeed);
    if (heroclass == heroes::arash) launch(bulletDisk1, barrel1DISK, ArrowSpeed);
    // This one gets no push here; it appears at dashplace and is remembered in clonearrow.
    if (heroclass == heroes::bahador) clonearrow = spawn_at(arrowlasertemplate, dashplace);
}

void Hero_Movement::AtackRangeWiderArrow() {
    clonearrow = spawn_at(arrowlasertemplate, barrel1BOMB);
}

void Hero_Movement::RAGEON() {
    heal_by(save().get(keys::hero_skill(heroes::garshasp, 16)) ? 5 : 0);
    rageonoroff = 1;
    const float boost = save().get(stones::faster_rage) ? 9 : 5;
    runspeed += boost;
    // Keeps a record of what was added, so that RAGEOF takes back just that, whichever boost
    // applied. Two calls in a row add up in both fields, and one RAGEOF removes the sum.
    rage_speed_ += boost;
    ragerand = random().range(0, 3);
    rageeffectclone = spawn_at(entry(rageeffect, ragerand), dashplace);
}

// An attack during the rage has already put the speed back to normal; then there is nothing left to take.
void Hero_Movement::RAGEOF() {
    rageonoroff = 0;
    // The record is emptied as it is read. A speed of 40 raised to 45 goes back to 40, and a
    // second call subtracts 0.
    runspeed -= std::exchange(rage_speed_, 0.0F);
}

}  // namespace razmgah
