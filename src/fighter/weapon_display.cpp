/*
 * Turns the saved choice of weapons into what is seen: models on the fighter, pictures on the HUD
 * and the glow on magic swords. The saved numbers serve as indices into lists of models, sprites
 * and materials, so the order of those lists matters throughout. `GunLoad` and `GunRespawn` read
 * the same gun number but map it separately, to a holder and to models. Two parts work by a
 * blade's alpha: `weaponoff` sets it to exactly 0 while a gun holder runs, and `effect_weapon`
 * takes an alpha of 0 as the sign to remove its glow.
 */
#include "fighter/weapon_display.hpp"

#include <span>

#include "platform/animation/animator.hpp"
#include "platform/core/entry.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "shell/keys/weapons.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// Colours and sprites from lists by index; an index outside the list leaves that one thing as it is.
void dress(const Ref<SceneObject>& object, const std::vector<Sprite>* sprites, int sprite,
           const std::vector<Material>& materials, int material) {
    auto* renderer = object.component<SpriteRenderer>();
    if (!renderer) return;
    if (material >= 0 && material < int(materials.size())) renderer->material = materials[std::size_t(material)];
    // Without a sprite list only the material changes, which is how the gun holders are dressed.
    if (sprites && sprite >= 0 && sprite < int(sprites->size())) renderer->sprite = (*sprites)[std::size_t(sprite)];
}

bool any_of(const SaveStore& save, std::initializer_list<FlagKey> flags) {
    return std::ranges::any_of(flags, [&save](const FlagKey& flag) { return save.get(flag); });
}

// The names of GunRespawn's models, in the order of its list.
std::vector<std::string> model_names() {
    // 48 names in all: "pis1" stands at 0, "doublepis1" at 10, "rifle1" at 22 and "dompar1" at 37.
    // `GunRespawn` ties each name to the model at the same position, so the order here must follow
    // its list.
    std::vector<std::string> names;
    const auto run = [&names](std::string_view stem, int last) {
        for (int n = 1; n <= last; ++n) names.push_back(std::string(stem) + std::to_string(n));
    };
    run("pis", 8);
    names.insert(names.end(), {"pisbundle1", "riflebundle2"});
    for (int n = 1; n <= 6; ++n) {
        names.push_back("doublepis" + std::to_string(n));
        names.push_back("doublepis" + std::to_string(n) + "_2");
    }
    run("rifle", 15);
    run("dompar", 6);
    names.insert(names.end(), {"dompar1bndl", "dompar2bndl", "doublepisbndl", "doublepis_2bndl", "rifleshotgunbndl"});
    return names;
}

// Where each name stands in that list.
std::size_t model(std::string_view name) {
    // A name that is not in the list gives the list's size, one past the last model, so the
    // spellings in `models_of` must match `model_names` exactly.
    static const std::vector<std::string> names = model_names();
    return std::size_t(std::ranges::find(names, name) - names.begin());
}

// The models of one "Gun" value.
std::vector<std::size_t> models_of(int gun) {
    // The subtractions turn a gun value into a number counted from 1 within its family: 12 gives
    // "rifle3", 26 gives "doublepis2" with "doublepis2_2", and 37 gives "dompar3".
    const auto numbered = [](std::string_view stem, int n) { return model(std::string(stem) + std::to_string(n)); };
    if (gun >= 0 && gun <= 7) return {numbered("pis", gun + 1)};
    if (gun == 8) return {model("pisbundle1")};
    if (gun == 9) return {model("riflebundle2")};
    if (gun >= 10 && gun <= 24) return {numbered("rifle", gun - 9)};
    if (gun >= 25 && gun <= 30) {
        const std::string pair = "doublepis" + std::to_string(gun - 24);
        return {model(pair), model(pair + "_2")};
    }
    if (gun == 31) return {model("doublepisbndl"), model("doublepis_2bndl")};
    if (gun == 32) return {model("dompar1bndl")};
    if (gun == 33) return {model("rifleshotgunbndl")};
    if (gun == 34) return {model("dompar2bndl")};
    if (gun >= 35 && gun <= 40) return {numbered("dompar", gun - 34)};
    // Any other value, below 0 or above 40, shows no model.
    return {};
}

// The magic swords' glows: by class and colour, the slot, and where it sits on the blade.
struct Glow {
    // A colour's slot is `first_slot` plus its distance from `first_colour`. Class 3 has two rows
    // because colour 68 sits elsewhere on the blade than 69 to 71.
    FlagKey flag;
    int first_colour, last_colour;
    int first_slot;
    Vec2 at;
    bool turned;
};
constexpr float glow_turn = 89;  // degrees
// The slots run on from row to row, 0 to 3, 4 to 8, 9 and 10 to 12, so a colour added to one row
// moves the slots of all rows after it.
const Glow glows[] = {
    {keys::carries_magic_sword(0), 55, 58, 0, {-0.02F, 4.08F}, false},
    {keys::carries_magic_sword(2), 63, 67, 4, {0.208F, 3.28F}, true},
    {keys::carries_magic_sword(3), 68, 68, 9, {0.08F, 3.28F}, true},
    {keys::carries_magic_sword(3), 69, 71, 10, {0.208F, 5.67F}, true},
};

}  // namespace

void GunLoad::describe(Schema<GunLoad>& schema) {
    schema.field("PISTOL", &GunLoad::PISTOL);
    schema.field("PISSHOTGUN", &GunLoad::PISSHOTGUN);
    schema.field("SHOTGUN", &GunLoad::SHOTGUN);
    schema.field("SHAMKHAL", &GunLoad::SHAMKHAL);
    schema.field("DPIS", &GunLoad::DPIS);
    schema.field("DPIS2", &GunLoad::DPIS2);
    schema.field("DOMPAR", &GunLoad::DOMPAR);
    schema.field("Gunmaterial", &GunLoad::Gunmaterial);
    schema.field("a", &GunLoad::a);
    schema.field("B", &GunLoad::B);
    schema.operation("GUNUP", &GunLoad::GUNUP);
    schema.operation("GUNDIS", &GunLoad::GUNDIS);
}

void GunLoad::start() {
    if (B == 1) GUNUP();
}

// The order of the tests matters, as each relies on the returns before it: 22 has already gone to
// the shamkhal when `gun <= 21` is asked, and that test in turn means only 18 to 21. Values above
// 43 have no holder.
GunHolder holder_of(int gun) {
    if (gun < 0) return GunHolder::none;
    if (gun < 4 || gun == 41) return GunHolder::pistol;
    if (gun < 9 || gun == 43) return GunHolder::pistol_shotgun;
    if (gun < 18 || gun == 22) return GunHolder::shamkhal;
    if (gun <= 21 || gun == 23 || gun == 24 || gun == 33 || gun == 42) return GunHolder::shotgun;
    if (gun >= 25 && gun <= 31) return GunHolder::double_pistol;
    if (gun == 32 || (gun >= 34 && gun <= 40)) return GunHolder::dompar;
    return GunHolder::none;
}

// Shows more, and never hides one that an earlier call showed.
void GunLoad::GUNUP() {
    a = save().get(keys::gun);
    std::vector<const Ref<SceneObject>*> holders;
    switch (holder_of(a)) {
        case GunHolder::pistol: holders = {&PISTOL}; break;
        case GunHolder::pistol_shotgun: holders = {&PISSHOTGUN}; break;
        case GunHolder::shamkhal: holders = {&SHAMKHAL}; break;
        case GunHolder::shotgun: holders = {&SHOTGUN}; break;
        case GunHolder::double_pistol: holders = {&DPIS, &DPIS2}; break;
        case GunHolder::dompar: holders = {&DOMPAR}; break;
        case GunHolder::none: break;
    }
    for (const auto* holder : holders) {
        holder->activate();
        // The gun's number is also the index of its material, so both pistols of a pair look
        // alike.
        dress(*holder, nullptr, 0, Gunmaterial, a);
    }
}

// As `GUNUP` hides nothing, a change of gun needs this call first, or the old holder stays beside
// the new one.
void GunLoad::GUNDIS() {
    for (const auto* holder : {&PISTOL, &PISSHOTGUN, &SHOTGUN, &SHAMKHAL, &DPIS, &DPIS2, &DOMPAR}) holder->deactivate();
}

void GunRespawn::describe(Schema<GunRespawn>& schema) {
    schema.field("A", &GunRespawn::A);
    const std::vector<std::string> names = model_names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The index is captured by value, since the accessor outlives this loop; it binds the
        // saved name to the model at the same place.
        schema.field_at<Ref<SceneObject>>(names[i], [i](GunRespawn& self) { return &self.models[i]; });
    }
    schema.operation("GUNUP", &GunRespawn::GUNUP);
    schema.operation("gunoff", &GunRespawn::gunoff);
}

void GunRespawn::start() {
    if (A == 1) GUNUP();
}

void GunRespawn::GUNUP() {
    // Models shown earlier stay as they are; `gunoff` is what clears them.
    for (const std::size_t index : models_of(save().get(keys::gun))) models[index].activate();
}

void GunRespawn::gunoff() {
    for (const auto& shown : models) shown.deactivate();
}

void GunAN::describe(Schema<GunAN>& schema) {
    schema.field("playerAN", &GunAN::playerAN);
    schema.operation("fire", &GunAN::fire);
}

// Searched anew every frame because the gun model can change during play; `fire` uses what the
// latest search found.
void GunAN::update() {
    playerAN = scene().find_tagged(tags::gun_model);
}

void GunAN::fire() {
    if (auto* recoil = playerAN.component<Animator>()) recoil->set_trigger("Fire");
}

void weaponoff::describe(Schema<weaponoff>& schema) {
    schema.field("sword", &weaponoff::sword);
}

// Runs every frame, so an alpha set elsewhere on the blade does not last. With no `GunLoad` found
// below this object, the blade keeps the alpha it had.
void weaponoff::update() {
    const auto* place = object().get_in_children<GunLoad>();
    if (!place) return;
    // The blade is made transparent rather than deactivated, so its object and the components on
    // it go on running.
    const float alpha = place->running() ? 0 : 1;
    if (auto* blade = sword.component<SpriteRenderer>()) blade->color.a = alpha;
    // A weapon of several pieces, such as the one in the other hand, is put out of sight whole.
    if (!sword) return;
    for (const auto& piece : sword->children()) {
        if (auto* renderer = piece->get<SpriteRenderer>()) renderer->color.a = alpha;
    }
}

void WEAPONSHOW_CANVAS::describe(Schema<WEAPONSHOW_CANVAS>& schema) {
    schema.field("SWORD", &WEAPONSHOW_CANVAS::SWORD);
    schema.field("BOW", &WEAPONSHOW_CANVAS::BOW);
    schema.field("icon_SPRITE", &WEAPONSHOW_CANVAS::icon_SPRITE);
    schema.field("icon_SPRITE2", &WEAPONSHOW_CANVAS::icon_SPRITE2);
}

void WEAPONSHOW_CANVAS::start() {
    // An icon without an image, or an index past the end of the list, leaves the picture as it
    // was.
    const auto picture = [](const Ref<SceneObject>& icon, const std::vector<Sprite>& sprites, int index) {
        if (auto* image = icon.component<Image>(); image && index < int(sprites.size()))
            image->sprite = sprites[std::size_t(index)];
    };
    const SaveStore& keys = save();
    // The order is that of the pictures in `icon_SPRITE`, 0 to 3, and the first flag that is set
    // wins. Any magic sword shares picture 4, and is asked for only if none of these is carried.
    const FlagKey melee[] = {keys::carries_sword, keys::carries_axe, keys::carries_knife, keys::carries_big_weapon};
    const auto first = std::ranges::find_if(melee, [&keys](const FlagKey& flag) { return keys.get(flag); });
    if (first != std::end(melee)) {
        picture(SWORD, icon_SPRITE, int(first - std::begin(melee)));
    } else if (any_of(keys, {keys::carries_magic_sword(0), keys::carries_magic_sword(1), keys::carries_magic_sword(2),
                             keys::carries_magic_sword(3)})) {
        picture(SWORD, icon_SPRITE, 4);
    }
    if (keys.get(keys::carries_bow)) {
        picture(BOW, icon_SPRITE2, 0);
    } else if (keys.get(keys::carries_staff)) {
        picture(BOW, icon_SPRITE2, 1);
    } else if (any_of(keys,
                      {keys::carries_shotgun, keys::carries_blunderbuss, keys::carries_pistol, keys::carries_musket})) {
        picture(BOW, icon_SPRITE2, 2);
        // Only the gun picture is moved and doubled in size; the bow and the staff keep the icon's
        // own placing.
        if (BOW) {
            BOW->position = {-1, 0};
            BOW->scale = {2, 2};
        }
    }
}

void weaponshow_ingame::describe(Schema<weaponshow_ingame>& schema) {
    schema.field("shoty", &weaponshow_ingame::shoty);
    schema.field("mw", &weaponshow_ingame::mw);
    schema.field("bowb", &weaponshow_ingame::bowb);
    schema.field("bowt", &weaponshow_ingame::bowt);
    schema.field("bowstrings", &weaponshow_ingame::bowstrings);
    schema.field("shieldb", &weaponshow_ingame::shieldb);
    schema.field("dmp", &weaponshow_ingame::dmp);
    schema.field("pis", &weaponshow_ingame::pis);
    schema.field("sham", &weaponshow_ingame::sham);
    schema.field("BOWT_BACK", &weaponshow_ingame::BOWT_BACK);
    schema.field("MAGICWOODAndBowbAndShoty_BACK", &weaponshow_ingame::MAGICWOODAndBowbAndShoty_BACK);
    schema.field("weapon2material", &weaponshow_ingame::weapon2material);
    schema.field("a", &weaponshow_ingame::a);
    schema.field("b", &weaponshow_ingame::b);
    schema.operation("ONSTART", &weaponshow_ingame::ONSTART);
    schema.operation("bowon", &weaponshow_ingame::bowon);
    schema.operation("bowoff", &weaponshow_ingame::bowoff);
}

void weaponshow_ingame::ONSTART() {
    a = save().get(keys::secondary_weapon);
    b = save().get(keys::secondary_weapon_colour);
    constexpr int last_weapon = 11;
    // Leaves before anything is touched, so a number above 11 keeps whatever models are showing.
    if (a > last_weapon) return;
    std::vector<const Ref<SceneObject>*> shown;
    // 0 to 3 are the magic woods, 4 to 7 the bows, which are drawn in two halves, and 8 to 11 one
    // gun each.
    if (a <= 3) {
        shown = {&mw};
    } else if (a <= 7) {
        shown = {&bowb, &bowt};
    } else {
        shown = {a == 8 ? &shoty : a == 9 ? &dmp : a == 10 ? &pis : &sham};
    }
    // Each model is switched on or off by whether its address is in `shown`, so unlike
    // `GunLoad::GUNUP` a second call also hides the former weapon.
    for (const auto* model : {&shoty, &mw, &dmp, &pis, &sham, &bowt, &bowb}) {
        model->set_active(std::ranges::find(shown, model) != shown.end());
    }
    for (const auto* model : shown) {
        // The weapon's number picks the sprite and the colour's number the material: with `a` 5
        // and `b` 2, both halves of the bow get sprite 5, each from its own list, and material 2.
        const bool lower_half = model == &bowb;
        dress(*model, lower_half ? &BOWT_BACK : &MAGICWOODAndBowbAndShoty_BACK, a, weapon2material, b);
    }
}

// Bow and shield take turns: this shows the one and hides the other, and `bowoff` swaps them back.
void weaponshow_ingame::bowon() {
    for (const auto* part : {&bowb, &bowstrings, &bowt}) part->activate();
    shieldb.deactivate();
}

void weaponshow_ingame::bowoff() {
    for (const auto* part : {&bowb, &bowt, &bowstrings}) part->deactivate();
    shieldb.activate();
}

void effect_weapon::describe(Schema<effect_weapon>& schema) {
    schema.field("weapon", &effect_weapon::weapon);
    schema.field("effect", &effect_weapon::effect);
    schema.field("a", &effect_weapon::a);
}

void effect_weapon::update() {
    const auto* blade = weapon.component<SpriteRenderer>();
    if (!blade) return;
    // Resetting `a` here lets the glow be made again once the blade is back in sight.
    if (blade->color.a == 0) {
        for (const auto& glow : shown_) {
            if (glow) glow->destroy();
        }
        shown_.clear();
        a = 0;
        return;
    }
    if (a != 0) return;
    // Set before the search, so a sword without a glow is looked up once and not every frame. It
    // also means that a new sword or colour in the save shows only after the blade has been hidden
    // once.
    a = 1;
    const FlagKey glowing[] = {keys::carries_magic_sword(0), keys::carries_magic_sword(2),
                               keys::carries_magic_sword(3)};
    // If several flags are set, the first in this order decides. Magic sword 1 is not among them
    // and gets no glow.
    const auto sword = std::ranges::find_if(glowing, [this](const FlagKey& flag) { return save().get(flag); });
    if (sword == std::end(glowing)) return;
    const int colour = save().get(keys::melee_weapon_colour);
    for (const Glow& glow : glows) {
        if (glow.flag.name() != sword->name()) continue;
        if (colour < glow.first_colour || colour > glow.last_colour) continue;
        // Colour 65 on magic sword 2 falls in the row of 63 to 67, whose first slot is 4, and so
        // takes slot 4 + 65 - 63 = 6.
        SceneObject* copy = scene().spawn(entry(effect, glow.first_slot + colour - glow.first_colour), weapon.get());
        if (!copy) return;
        copy->position = glow.at;
        copy->scale = {1, 1};
        if (glow.turned) copy->rotation = glow_turn;
        copy->activate();
        // Remembered so that the glow can be destroyed when the blade goes out of sight.
        shown_.emplace_back(copy);
        return;
    }
}

}  // namespace razmgah
