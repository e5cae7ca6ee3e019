#include "fighter/gun_hud.hpp"

#include "platform/core/entry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/box.hpp"
#include "platform/ui/controls.hpp"
#include "shell/keys/fighter.hpp"
#include "shell/keys/weapons.hpp"

namespace razmgah {
namespace {

// By the first class that is carried: its fire button, and the skill that brings its special shot.
struct SecondaryButtons {
    FlagKey flag;
    int fire;
    std::optional<FlagKey> skill;
    int special;
};
const SecondaryButtons secondary_buttons[] = {
    {keys::carries_staff, 0, keys::staff_skill(5), 0}, {keys::carries_shotgun, 1, keys::grenade_skill(5), 1},
    {keys::carries_bow, 2, keys::bow_skill(5), 2},     {keys::carries_blunderbuss, 3, keys::gun_skill(2), 3},
    {keys::carries_pistol, 4, std::nullopt, 0},        {keys::carries_musket, 5, keys::gun_skill(7), 4},
};

// The button that stands on that spot of the panel, if one does.
SceneObject* button_on_spot(SceneObject* panel, Vec2 spot) {
    if (!panel) return nullptr;
    for (const auto& child : panel->children()) {
        if (child->active_self() && child->get<Button>() && child->position == spot) return child.get();
    }
    return nullptr;
}

}  // namespace

SceneObject* make_on_spot(Template source, SceneObject* panel, Vec2 spot) {
    if (!panel) return nullptr;
    SceneObject* copy = panel->scene().spawn(source, panel);
    if (!copy) return nullptr;
    if (auto* box = copy->get<Box>()) {
        box->anchor = {{1, 1}, {1, 1}};
        box->pivot = Anchor{{0.5F, 0.5F}, {0.5F, 0.5F}};
        box->margin = {};
    }
    copy->position = spot;
    copy->scale = {1, 1};
    return copy;
}

void ammoout::describe(Schema<ammoout>& schema) {
    schema.field("ammo", &ammoout::ammo);
    schema.field("ALLGUN", &ammoout::ALLGUN);
    schema.field("a", &ammoout::a);
    schema.operation("AMMO_OUT", &ammoout::AMMO_OUT);
    schema.operation("OFF", &ammoout::OFF);
}

// The seal lies on the whole of the fire button and takes every press of it, by finger or by key: the button keeps
// its place, so a press lands on the seal, but it fires no more.
void ammoout::AMMO_OUT() {
    if (a != 0) return;
    a = 1;
    SceneObject* button = button_on_spot(ALLGUN.get(), fire_button_spot);
    if (!button) {
        make_on_spot(ammo, ALLGUN.get(), fire_button_spot);
        return;
    }
    SceneObject* seal = button->scene().spawn(ammo, button);
    if (!seal) return;
    if (auto* box = seal->get<Box>()) {
        box->anchor = {{0, 0}, {1, 1}};
        box->pivot.reset();
        box->size = {};
        box->margin = {};
    }
    seal->position = {};
    seal->scale = {1, 1};
    button->get<Button>()->input_name.clear();
}

void ammoout::OFF() {
    ALLGUN.deactivate();
}

void guntypeshow::describe(Schema<guntypeshow>& schema) {
    schema.field("ALLGUN", &guntypeshow::ALLGUN);
    schema.field("GUNSUI", &guntypeshow::GUNSUI);
    schema.field("GUNSPECIAL", &guntypeshow::GUNSPECIAL);
}

void guntypeshow::start() {
    for (const auto& [flag, fire, skill, special] : secondary_buttons) {
        if (!save().get(flag)) continue;
        if (skill && save().get(*skill)) make_on_spot(entry(GUNSPECIAL, special), ALLGUN.get(), special_button_spot);
        make_on_spot(entry(GUNSUI, fire), ALLGUN.get(), fire_button_spot);
        return;
    }
}

void FRAGSHOW::describe(Schema<FRAGSHOW>& schema) {
    schema.field("FRAG_FIRE", &FRAGSHOW::FRAG_FIRE);
    schema.field("FRAG_POISON", &FRAGSHOW::FRAG_POISON);
    schema.operation("onstart", &FRAGSHOW::onstart);
}

void FRAGSHOW::onstart() {
    const std::string kind = save().get(keys::grenade_kind);
    if (kind != keys::fire_grenade && kind != keys::poison_grenade) return;
    FRAG_FIRE.set_active(kind == keys::fire_grenade);
    FRAG_POISON.set_active(kind == keys::poison_grenade);
}

}  // namespace razmgah
