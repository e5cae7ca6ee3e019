/*
 * Shows one more stuck arrow in each of two sets whenever an arrow touches the shield, and hides
 * them all when the shield breaks.
 */
#include "fighter/shield_arrows.hpp"

#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// The break goes by this count and not by the lists' own sizes, so the two must agree.
constexpr int arrows_a_set = 7;

// One of the arrows not yet shown, if any is left.
void show_another(const std::vector<Ref<SceneObject>>& arrows, Random& random) {
    // Drawing among the hidden ones alone makes every hit show a new arrow until the set is full.
    std::vector<SceneObject*> hidden;
    for (const auto& arrow : arrows) {
        if (arrow && !arrow->active_self()) hidden.push_back(arrow.get());
    }
    if (!hidden.empty()) random.pick(hidden)->activate();
}

}  // namespace

void ArrowOnShield::describe(Schema<ArrowOnShield>& schema) {
    schema.field("stuckarrows", &ArrowOnShield::stuckarrows);
    schema.field("stuckarrows1", &ArrowOnShield::stuckarrows1);
    schema.field("effect", &ArrowOnShield::effect);
    schema.operation("shieldbroke", &ArrowOnShield::shieldbroke);
}

// With both sets full, a hit still shows the effect and counts as a deflection.
void ArrowOnShield::on_trigger_enter(Collider& other) {
    if (!other.object().has_tag(tags::arrow)) return;
    scene().spawn(effect, object().world_position());
    save().add(keys::deflections);
    show_another(stuckarrows, random());
    show_another(stuckarrows1, random());
}

// Hidden arrows count as unused again, so later hits can show them anew.
void ArrowOnShield::shieldbroke() {
    for (int index = 0; index < arrows_a_set; ++index) {
        entry(stuckarrows, index).deactivate();
        entry(stuckarrows1, index).deactivate();
    }
}

}  // namespace razmgah
