/*
 * Sells nodes of the heroes' trees for skill points and shows the result on the tree screen. A
 * purchase comes in through an operation named for the hero, takes a point and sets the node's
 * flag in the store, then calls ONStart, which brings the markers up from the stored flags.
 * Completion is judged from those markers, so marking has to come first. SkillNodeLook works apart
 * from the seller: it reads a node's lock, done and page objects and picks faces and colours from
 * them.
 */
#include "progression/hero_skill.hpp"

#include <charconv>
#include <utility>

#include "heroes/powers.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/clock/clock.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "progression/skill_trees.hpp"
#include "shell/keys/heroes.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {
namespace {

constexpr int menu_panel_count = 13;
constexpr Color locked_icon{0.86F, 0.88F, 0.98F, 1};

// Of the first `count` objects. An index outside them changes nothing.
void show_only(const Hero_Skill::Objects& objects, int count, int shown) {
    // With 13 panels, 12 shows the last one, while 13 or -1 returns here and leaves the present
    // panel up rather than hiding them all.
    if (shown < 0 || shown >= count) return;
    for (int i = 0; i < count; ++i) entry(objects, i).set_active(i == shown);
}

}  // namespace

void Hero_Skill::describe(Schema<Hero_Skill>& schema) {
    schema.field("inlevel", &Hero_Skill::inlevel);
    schema.field("succes", &Hero_Skill::succes);
    schema.field("error", &Hero_Skill::error);
    schema.field("badges", &Hero_Skill::badges);
    schema.fields("donech{}", &Hero_Skill::badges, 0);
    schema.field("successnd", &Hero_Skill::successnd);
    schema.field("errorsnd", &Hero_Skill::errorsnd);
    schema.field("skill", &Hero_Skill::skill);
    schema.lettered_fields(&Hero_Skill::page_numbers, 'A');
    schema.field("Menupanel", &Hero_Skill::Menupanel);
    schema.fields("panelsCH{}", &Hero_Skill::pages, 0);
    schema.fields("CH{}_DONE", &Hero_Skill::done_markers, 0);
    schema.fields("CH{}_LOCK", &Hero_Skill::locks, 0);
    schema.fields("CH{}_BOUGHT", &Hero_Skill::bought_markers, 0);

    for (int hero = 0; hero < hero_count; ++hero) {
        schema.operation_taking<std::string>(
            numbered("skillch{}", hero), [hero](Hero_Skill& self, const std::string& node) { self.buy(hero, node); });
    }
    schema.operation("changeint", &Hero_Skill::changeint);
    schema.operation("PanelSACTIVE", &Hero_Skill::PanelSACTIVE);
    schema.operation("Menuskill", &Hero_Skill::Menuskill);
    schema.operation("NormalTime", &Hero_Skill::NormalTime);
    schema.operation("ONStart", &Hero_Skill::ONStart);
}

void Hero_Skill::update() {
    skill = save().get(keys::skill_points);
}

// Text that does not begin with a number, or holds one too large for an int, leaves node at -1, so
// the call ends without a sound or a charge. "7" gives node 7.
void Hero_Skill::buy(int hero, std::string_view node_number) {
    int node = -1;
    std::from_chars(node_number.data(), node_number.data() + node_number.size(), node);
    if (node < 0 || node >= skill_node_counts[hero]) return;

    // The store, not `skill`: two taps in one frame must not spend the same point.
    if (save().get(keys::skill_points) < 1) {
        error.activate();
        succes.deactivate();
        play(errorsnd);
        return;
    }
    // The flag has to be stored before ONStart, which reads the store to decide which markers to
    // show and which locks to lift.
    save().add(keys::skills_bought);
    save().add(keys::skill_points, -1);
    save().set(keys::hero_skill(hero, node), true);
    succes.activate();
    play(successnd);
    ONStart();
    // The power in the scene hears of the purchase while inlevel is "t", its initial value. Where
    // there is no Power, the sale stands without it.
    if (auto* power = scene().find<Power>(); power && inlevel == "t") power->setafterskill();
}

void Hero_Skill::PanelSACTIVE() {
    for (int hero = 0; hero < hero_count; ++hero) show_only(pages[hero], skill_node_counts[hero], page_numbers[hero]);
}

void Hero_Skill::Menuskill(int panel) {
    show_only(Menupanel, menu_panel_count, panel);
}

void Hero_Skill::NormalTime() {
    clock().time_scale = 1;
}

void Hero_Skill::ONStart() {
    for (int hero = 0; hero < hero_count; ++hero) {
        mark_learned_nodes(hero);
        if (!seen_complete(hero)) continue;
        save().set(keys::hero_tree_complete(hero), true);
        badges[hero].activate();
    }
}

void Hero_Skill::mark_learned_nodes(int hero) {
    const auto learned = [&](int node) { return node >= 0 && save().get(keys::hero_skill(hero, node)); };
    for (int node = 0; node < skill_node_counts[hero]; ++node) {
        // A negative parent counts as unlearned, so such a node touches no lock. The list of locks
        // is shifted: node skill_branches uses lock 0, the next one lock 1.
        if (learned(skill_parent(hero, node))) entry(locks[hero], node - skill_branches).deactivate();
        if (!learned(node)) continue;
        entry(bought_markers[hero], node).activate();
        entry(done_markers[hero], node).activate();
    }
}

bool Hero_Skill::seen_complete(int hero) const {
    for (int node = 0; node < skill_node_counts[hero]; ++node) {
        // A missing or inactive marker in the final tier keeps the tree incomplete, even if the
        // store holds the node as learned.
        const SceneObject* marker = entry(done_markers[hero], node);
        if (in_final_tier(hero, node) && !(marker && marker->active())) return false;
    }
    return true;
}

void SkillNodeLook::describe(Schema<SkillNodeLook>& schema) {
    schema.field("lock", &SkillNodeLook::lock);
    schema.field("done", &SkillNodeLook::done);
    schema.field("page", &SkillNodeLook::page);
    schema.field("halo", &SkillNodeLook::halo);
    schema.field("face", &SkillNodeLook::face);
    schema.field("icon", &SkillNodeLook::icon);
    schema.field("locked_face", &SkillNodeLook::locked_face);
    schema.field("open_face", &SkillNodeLook::open_face);
    schema.field("learned_face", &SkillNodeLook::learned_face);
}

void SkillNodeLook::late_update() {
    const bool learned = done && done->active_self();
    // Learned wins over locked, so a done node whose lock is still up takes the learned face and
    // the default icon colour.
    const bool locked = !learned && lock && lock->active_self();
    if (face) face->sprite = learned ? learned_face : locked ? locked_face : open_face;
    if (icon) icon->color = locked ? locked_icon : Color{};
    halo.set_active(page && page->active_self());
}

}  // namespace razmgah
