// Hero_Movement's health: damage, heals, regeneration and death.
#include <fmt/core.h>

#include <utility>

#include "heroes/bonus.hpp"
#include "heroes/hero_combat.hpp"
#include "heroes/hero_movement.hpp"
#include "heroes/rage_meter.hpp"
#include "heroes/selection.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/rig.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/game_over.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/stones.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// With any other PLNAME, both damage methods return before doing anything.
constexpr std::string_view mortal_name = "PLAYER";

}  // namespace

void Hero_Movement::describe_health(Schema<Hero_Movement>& schema) {
    schema.field("PLNAME", &Hero_Movement::PLNAME);
    schema.field("starthealth", &Hero_Movement::starthealth);
    schema.field("health", &Hero_Movement::health);
    schema.field("regnatehp", &Hero_Movement::regnatehp);
    schema.field("deathtrue", &Hero_Movement::deathtrue);
    schema.field("MShealcount", &Hero_Movement::MShealcount);
    schema.field("mshealmax", &Hero_Movement::mshealmax);
    schema.field("MShealcount2", &Hero_Movement::MShealcount2);
    schema.field("mshealmax2", &Hero_Movement::mshealmax2);
    schema.field("smallblood", &Hero_Movement::smallblood);
    schema.field("bigblood", &Hero_Movement::bigblood);
    schema.field("blooddecal", &Hero_Movement::blooddecal);
    schema.field("bloodplace", &Hero_Movement::bloodplace);
    schema.field("blooddecalplace", &Hero_Movement::blooddecalplace);
    schema.field("ragetakedmgeffect", &Hero_Movement::ragetakedmgeffect);
    schema.field("dashplace", &Hero_Movement::dashplace);
    schema.field("dead", &Hero_Movement::dead);
    schema.field("deadsnd", &Hero_Movement::deadsnd);
    schema.operation("takedamage", &Hero_Movement::takedamage);
    schema.operation("takedamagemohit", &Hero_Movement::takedamagemohit);
    schema.operation("Healthui", &Hero_Movement::Healthui);
    schema.operation("HealOnLevelUp", &Hero_Movement::HealOnLevelUp);
    schema.operation("MSheal", &Hero_Movement::MSheal);
    schema.operation("MShealEN", &Hero_Movement::MShealEN);
    schema.operation("Heal", &Hero_Movement::Heal);
    schema.operation("HealOndeath", &Hero_Movement::HealOndeath);
    schema.operation("getraged", &Hero_Movement::getraged);
    schema.operation("Die", &Hero_Movement::Die);
}

// Adds half a point per second while health is below regnatehp. The test comes before the step, so
// health can end slightly above the ceiling: with a ceiling of 1, 0.8 becomes 1.3 and then stays.
// The text is rewritten every second even without a gain, which also brings direct writes to
// health onto the screen.
TimedRoutine Hero_Movement::regenerate() {
    for (;;) {
        co_await seconds(1);
        if (health < float(regnatehp)) health = std::clamp(health + 0.5F, -100.0F, 100.0F);
        show_health(health < 1 ? 0 : health);
    }
}

// Perks, food and stones write `health` directly, so the bar looks for itself.
void Hero_Movement::late_update() {
    if (auto* bar = healthbar.component<Image>()) bar->set_fill_amount(health / starthealth);
}

// The g format drops needless zeros: 12.0 shows as 12 and 12.5 as 12.5.
void Hero_Movement::show_health(float shown) {
    show_text(hptxt.component<Text>(), fmt::format("{:g}", shown));
}

// Looks the text up afresh, while show_health relies on the reference stored here; so this has to
// run before the first loss or regeneration tick can be shown.
void Hero_Movement::Healthui() {
    hptxt = scene().find_tagged(tags::health_text);
    show_health(health);
}

// Sets no upper limit, so health may rise above starthealth.
void Hero_Movement::heal_by(float amount) {
    health += amount;
    Healthui();
}

SceneObject* Hero_Movement::spawn_at(Template source, const Ref<SceneObject>& place, float rotation) const {
    return place ? scene().spawn(source, place->world_position(), rotation) : nullptr;
}

void Hero_Movement::takedamage(float damage) {
    if (PLNAME != mortal_name) return;
    // Counted before the rage check, so a hit that rage absorbs still brings this heal closer.
    if (save().get(stones::heal_by_hits_taken)) MSheal();
    // With this skill, rage swallows the hit whole: no loss, flash or flinch, only the effect.
    if (rageonoroff == 1 && save().get(keys::rage_skill(11))) {
        ragetakedmgeffectclone = spawn_at(ragetakedmgeffect, dashplace);
        return;
    }

    lose_health(damage);
    flash();
    trigger("hit");
    // Withdraws a flinch that the animator has not used within half a second, so that an old hit
    // cannot set one off later.
    after(0.5F, [this] {
        if (animator) animator->reset_trigger("hit");
    });
    if (health > 0) {
        spawn_at(smallblood, bloodplace);
        return;
    }
    const Template decal = random().pick(blooddecal);
    spawn_at(decal, blooddecalplace, float(random().range(0, 240)));
    spawn_at(bigblood, bloodplace);
    fall();
}

// The quiet variant: it can kill, but it skips the heal count, the rage protection, the flinch,
// the flash and the blood.
void Hero_Movement::takedamagemohit(float damage) {
    if (PLNAME != mortal_name) return;
    lose_health(damage);
    if (health <= 0) fall();
}

// Health below 1 shows as 0 although the hero may still be alive at, say, 0.5. Calling runandwalk
// gives the walking speed back, so a hit also cuts short the standing time of a swing.
void Hero_Movement::lose_health(float damage) {
    health -= damage;
    show_health(health < 1 ? 0 : health);
    runandwalk();
}

// Not part of the flinch, which a swing does not wait for: every hit must be seen.
TimedRoutine Hero_Movement::flash() {
    const Ref<Rig> figure = object().get_in_children<Rig>();
    // Fades from 1 to 0 in a sixth of a second at any frame rate. The figure is tested on each
    // pass because it may vanish during the wait.
    for (float strength = 1; figure && strength > 0; strength -= clock().delta() * 6) {
        figure->flash = strength;
        co_await next_frame();
    }
    // The loop ends with the last positive strength still applied, so it has to be cleared here.
    if (figure) figure->flash = 0;
}

// Simin survives her first fall; deathtrue then makes the second one final.
void Hero_Movement::fall() {
    if (heroclass != heroes::simin || deathtrue != 0) return Die();
    HealOndeath();
    deathtrue = 1;
}

// The heal is added to what the blow left: 4 health minus a hit of 10 is -6, and 15 more gives 9.
// The extra speed reaches runspeed only with the next runandwalk.
void Hero_Movement::HealOndeath() {
    ragetakedmgeffectclone = spawn_at(ragetakedmgeffect, dashplace);
    trigger("revive");
    if (save().get(stones::speed_on_revival)) CH_SPEED += 1;
    heal_by(save().get(keys::hero_skill(heroes::simin, 16)) ? 30 : 15);
}

// The exchange lets the body run once, so further blows cannot count a second death or end the
// game again. It also sets has_died_ before anything else, after which runandwalk refuses to
// restore the speed, even for a standing time that is still running.
void Hero_Movement::Die() {
    if (std::exchange(has_died_, true)) return;
    stop();
    // Needed besides stop, which clears runspeed but leaves horizontalmove as it was.
    CancelWalk();
    save().add(keys::deaths);
    object().set_tag(tags::dead_player);
    if (auto* combat = object().get<Hero_Combat>()) combat->set_enabled(false);
    if (auto* body = object().get<Collider>()) body->set_enabled(false);
    if (auto* game = scene().find<gamemanager>()) game->endgame();
    if (animator) animator->set_flag("death", true);
    play(dead);
}

// Fills health up but never lowers it, so health gained beyond starthealth is kept.
void Hero_Movement::HealOnLevelUp() {
    if (starthealth <= health) return;
    health = starthealth;
    Healthui();
}

// Ten calls fill the count, the eleventh heals 5, and mshealmax then shuts the method off.
void Hero_Movement::MSheal() {
    if (mshealmax != 0) return;
    if (MShealcount == 10) {
        heal_by(5);
        mshealmax = 1;
    } else {
        MShealcount = saturating_add(MShealcount, 1);
    }
}

// Fifteen calls fill the count and the sixteenth heals 10, once. Unlike MSheal it goes on counting
// afterwards, which is why the addition must not overflow.
void Hero_Movement::MShealEN() {
    if (MShealcount2 == 15 && mshealmax2 == 0) {
        heal_by(10);
        mshealmax2 = 1;
    } else {
        MShealcount2 = saturating_add(MShealcount2, 1);
    }
}

void Hero_Movement::Heal() {
    static constexpr Bonus<int> bonuses[] = {
        {heroes::simin, keys::hero_skill(heroes::simin, 2), 3},
        {heroes::simin, keys::hero_skill(heroes::simin, 14), 3},
    };
    ragetakedmgeffectclone = spawn_at(ragetakedmgeffect, dashplace);
    // The bonus is looked up for Simin, not for heroclass.
    heal_by(10 + earned(save(), bonuses, heroes::simin));
}

void Hero_Movement::getraged() {
    if (auto* meter = rage.component<RAGECOUNTER>()) meter->AddOnDamageDone();
}

}  // namespace razmgah
