/*
 * Enemy deaths are turned into credit, and a credit of 1 clears a wave. WAVEONDEATH pays the same
 * weight to the scene's WAVEMANAGER and to the destroywave above the enemy. The manager raises
 * count and clears its credit at once, while destroywave waits and may then ask the manager to
 * load the next wave. That count decides the kind of wave, the strength given by WaveRise, the
 * return of the normal hero and the high score. The manager is found by tag, so it needs the waves
 * tag.
 */
#include "world/waves.hpp"

#include <algorithm>
#include <cmath>

#include "club/fight_club.hpp"
#include "enemies/enemy.hpp"
#include "enemies/fittings.hpp"
#include "heroes/hero_combat.hpp"
#include "heroes/powers.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/run.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// Weights are tenths of a wave, some rounded up. Two enemies of weight 5 make 0.5 + 0.5 = 1 and
// clear it; nine of weight 1 stop at 0.99 and the tenth clears it.
constexpr std::pair<int, float> credit_by_weight[] = {{1, 0.11F}, {2, 0.2F}, {5, 0.5F}, {10, 1.01F}};
constexpr std::pair<std::string_view, int> evil_waves_by_request[] = {{"onS", 2}, {"onM", 6}, {"onL", 10}};
constexpr std::string_view request_used = "reset";
constexpr int last_normal_wave = 11;
constexpr float rest_seconds = 5;
constexpr int rising_waves = 60;  // past so many the waves grow no stronger, and their numbers stay finite

// Also refreshes the caller's holder. The result may be null when the scene has no manager, and
// callers check for that.
WAVEMANAGER* find_manager(const Scene& scene, Ref<SceneObject>& holder) {
    holder = scene.find_tagged(tags::waves);
    return holder.component<WAVEMANAGER>();
}

}  // namespace

template <class T>
void WaveCredit::describe_credit(Schema<T>& schema) {
    schema.field("addtowave", &WaveCredit::addtowave);
    schema.field("full", &WaveCredit::full);
    for (const auto& row : credit_by_weight) {
        // Yields the operations addtowaves1, addtowaves2, addtowaves5 and addtowaves10, so a new
        // row in the table brings its own operation.
        schema.operation(numbered("addtowaves{}", row.first), [row](T& self) { self.credit(row.first); });
    }
}

// A weight that is not in the table adds nothing.
void WaveCredit::credit(int weight) {
    for (const auto& [listed, amount] : credit_by_weight) {
        if (listed == weight) addtowave += amount;
    }
}

void WAVEMANAGER::describe(Schema<WAVEMANAGER>& schema) {
    describe_credit(schema);
    schema.field("a", &WAVEMANAGER::a);
    schema.field("b", &WAVEMANAGER::b);
    schema.field("pldef", &WAVEMANAGER::pldef);
    schema.field("plevil", &WAVEMANAGER::plevil);
    schema.field("changestate", &WAVEMANAGER::changestate);
    schema.field("evilkaveh_onOroff", &WAVEMANAGER::evilkaveh_onOroff);
    schema.field("wavecounter", &WAVEMANAGER::wavecounter);
    schema.field("wavecounter1", &WAVEMANAGER::wavecounter1);
    schema.field("count", &WAVEMANAGER::count);
    schema.field("on_cleared", &WAVEMANAGER::on_cleared);
    schema.field("thishappend", &WAVEMANAGER::thishappend);
    schema.field("thishappend1", &WAVEMANAGER::thishappend1);
    schema.field("normal_waves", &WAVEMANAGER::normal_waves);
    schema.field("hard_waves", &WAVEMANAGER::hard_waves);
    schema.field("spawnlocation", &WAVEMANAGER::spawnlocation);
    schema.operation("waveloader", &WAVEMANAGER::waveloader);
    schema.operation("Reset", &WAVEMANAGER::Reset);
}

void WAVEMANAGER::start() {
    for (const auto& [request, waves] : evil_waves_by_request) {
        if (save().get(keys::evil_hero_waves) != request) continue;
        changestate = waves;
        evilkaveh_onOroff = true;
        // Overwriting the request uses it up, so the next run starts with the normal hero unless
        // it is asked for again.
        save().set(keys::evil_hero_waves, request_used);
    }
    // Must come before waveloader, which chooses between normal and hard waves by this number.
    count = 1;
    waveloader();
    pldef.set_active(changestate == 0);
    if (changestate != 0) plevil.activate();
}

void WAVEMANAGER::update() {
    // A request of "onM" sets changestate to 6, so the evil hero fights while count is 1 to 6 and
    // leaves at 7. The sum saturates, so a huge changestate cannot overflow.
    if (changestate != 0 && count == saturating_add(changestate, 1)) bring_back_normal_hero();
    for (Text* counter : {wavecounter.get(), wavecounter1.get()}) {
        show_number(counter, count);
    }
    full = addtowave;
    if (addtowave < 1) return;
    count = saturating_add(count, 1);
    // The flag is read when the wait ends, not now. After the sixth wave of an "onM" run, the next
    // update has cleared it by then, and thishappend fires instead of thishappend1.
    after(rest_seconds, [this] { (evilkaveh_onOroff ? thishappend1 : thishappend).fire(); });
    // Has to happen in this same frame, or the next update would see the old credit and count the
    // wave again.
    Reset();
    on_cleared.fire();
}

void WAVEMANAGER::bring_back_normal_hero() {
    evilkaveh_onOroff = false;
    // Called in each frame while count stays at the turning point; once the evil hero is inactive,
    // the repeats end here.
    if (!plevil || !plevil->active_self()) return;
    // Looked up before the switch, because both heroes are found by the same tag. The pointer
    // stays usable since he is deactivated, not destroyed.
    const SceneObject* leaving = scene().find_tagged(tags::player);
    // The evil one goes first, or the newcomer would take his HUD for its own.
    plevil.deactivate();
    pldef.activate();
    SceneObject* newcomer = scene().find_tagged(tags::player);
    if (leaving && newcomer) newcomer->set_world_position(leaving->world_position());
    // The skills were added to the one who has left.
    if (auto* power = scene().find<Power>()) power->start();
}

// Spawns one wave of a random kind and adds one to the saved wave counter. Count 11 still gives a
// normal wave and 12 the first hard one. The chosen kind indexes both the template list and the
// slot that remembers the spawned copy.
void WAVEMANAGER::waveloader() {
    save().add(keys::wave);
    const Vec2 place = (spawnlocation ? *spawnlocation : object()).world_position();
    if (count > last_normal_wave) {
        a = random().range(0, hard_kinds);
        cloneHARD[std::size_t(a)] = scene().spawn(entry(hard_waves, a), place);
    } else {
        b = random().range(0, normal_kinds);
        clone[std::size_t(b)] = scene().spawn(entry(normal_waves, b), place);
    }
}

// Leaves count alone, so clearing the credit does not send the player back to the first wave.
void WAVEMANAGER::Reset() {
    full = 0;
    addtowave = 0;
}

void destroywave::describe(Schema<destroywave>& schema) {
    describe_credit(schema);
    schema.field("a", &destroywave::a);
    schema.field("wavemng", &destroywave::wavemng);
    schema.field("thishappend", &destroywave::thishappend);
}

void destroywave::update() {
    wavemng = scene().find_tagged(tags::waves);
    full = addtowave;
    // The credit is not cleared in this class and stays at 1 or more, so cleared_ is what prevents
    // a new wait in each frame.
    if (addtowave < 1 || cleared_) return;
    cleared_ = true;
    after(rest_seconds, [this] { finish(); });
}

void destroywave::finish() {
    // Just a value of 1 loads the next wave, and it ends at 3; with another value the event alone
    // is fired. A missing manager skips the loading but not the event.
    if (a == 1) {
        a = 2;
        if (auto* manager = find_manager(scene(), wavemng)) manager->waveloader();
        a = 3;
    }
    thishappend.fire();
}

void WaveRise::describe(Schema<WaveRise>& schema) {
    schema.field("from", &WaveRise::from);
    schema.field("first", &WaveRise::first);
    schema.field("health", &WaveRise::health);
    schema.field("damage", &WaveRise::damage);
}

void WaveRise::start() {
    Ref<SceneObject> holder;
    const WAVEMANAGER* manager = find_manager(scene(), holder);
    // With from at 3 and count at 5 this is 2, so a growth of 1.1 gives first * 1.21. Waves before
    // from, or a scene without a manager, give 0 and thus plain first.
    const int later = std::clamp(manager ? manager->count - from : 0, 0, rising_waves);
    const auto share = [this, later](float growth) { return first * std::pow(growth, float(later)); };
    object().visit([&](SceneObject& each) {
        // Done once, when the wave starts, for the objects that carry a WAVEONDEATH; a later
        // change of count does not touch them.
        if (each.get<WAVEONDEATH>()) strengthen(each, share(health), share(damage));
    });
}

void WAVEONDEATH::describe(Schema<WAVEONDEATH>& schema) {
    schema.field("classes", &WAVEONDEATH::classes);
    schema.field("number", &WAVEONDEATH::number);
    schema.field("wavemng", &WAVEONDEATH::wavemng);
    schema.operation("fightclub", &WAVEONDEATH::fightclub);
}

// Polls until the enemy is dead, pays its weight to both receivers and removes itself, so that one
// death is not paid for twice. An unlisted number or a missing enemy pays nothing.
void WAVEONDEATH::update() {
    WAVEMANAGER* manager = find_manager(scene(), wavemng);
    const Enemy* enemy = enemy_of_class(object(), classes);
    const bool weighs = std::ranges::count(credit_by_weight, number, &std::pair<int, float>::first) > 0;
    if (!enemy || !weighs || enemy->alive()) return;
    if (manager) manager->credit(number);
    if (auto* wave = object().get_in_parents<destroywave>()) wave->credit(number);
    remove();
}

void WAVEONDEATH::fightclub() {
    constexpr int opponent_weight = 10;
    const auto* opponent = object().get<enemy_fightclub>();
    if (number != opponent_weight || !opponent) return;
    // The health bar's fill takes precedence, and the health field serves when there is no bar.
    const float left = opponent->healthbar ? opponent->healthbar->fill_amount : opponent->health;
    if (left > 0) return;
    wavemng = scene().find_tagged(tags::waves);
    if (auto* club = wavemng.component<fightclub_manager>()) club->addtowaves10();
    remove();
}

void survivalhighscore::describe(Schema<survivalhighscore>& schema) {
    schema.field("plname", &survivalhighscore::plname);
    schema.field("recnow", &survivalhighscore::recnow);
    schema.field("alltimerec", &survivalhighscore::alltimerec);
    schema.field("wavemng", &survivalhighscore::wavemng);
    schema.field("thisroundrecord", &survivalhighscore::thisroundrecord);
    schema.field("alltimerecord", &survivalhighscore::alltimerecord);
}

void survivalhighscore::start() {
    alltimerecord = save().get(keys::high_score);
    // While nobody is signed in, the text stays as the scene has it.
    const std::string& user = save().get(keys::user);
    if (plname && user != keys::signed_out) plname->set_text(user);
}

void survivalhighscore::update() {
    if (const auto* manager = find_manager(scene(), wavemng)) thisroundrecord = manager->count;
    // Saved as soon as the record is passed, not at the end of the run: with a record of 8, a
    // count of 9 is stored at once. Later frames with the same count write nothing.
    if (alltimerecord < thisroundrecord) {
        alltimerecord = thisroundrecord;
        save().set(keys::high_score, alltimerecord);
    }
    show_number(recnow, thisroundrecord);
    show_number(alltimerec, alltimerecord);
}

void EvilGuise::describe(Schema<EvilGuise>& schema) {
    schema.field("skin", &EvilGuise::skin);
    schema.field("extra_damage", &EvilGuise::extra_damage);
    schema.field("aura", &EvilGuise::aura);
}

// Strengthens both attacks, changes the skin and adds the aura around the object that carries
// Hero_Combat. Without one nothing happens, and a missing Rig skips just the skin. The damage is
// added to what is there, so a second call would raise it again.
void EvilGuise::start() {
    auto* combat = object().get_in_children<Hero_Combat>();
    if (!combat) return;
    combat->lightdmg += extra_damage;
    combat->heavydmg += extra_damage;
    if (auto* rig = combat->object().get_in_children<Rig>()) rig->wear(skin);
    scene().spawn(aura, &combat->object());
}

}  // namespace razmgah
