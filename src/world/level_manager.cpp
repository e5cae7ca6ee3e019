/*
 * Keeps a level's score, music and talks, and builds an endless run piece by piece. A trigger asks
 * for the next piece, the chunk count and the run's points choose between a room and a random
 * chunk, and the piece is spawned where the scene's marker stands. Spawned pieces go into a queue
 * whose oldest members are destroyed once it is longer than the set limit. Pick-ups add their
 * points to the save and raise a flag there, which the level's next update turns into a pulse and
 * a sound.
 */
#include "world/level_manager.hpp"

#include <optional>

#include "platform/audio/audio_source.hpp"
#include "platform/clock/random.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/contacts.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/progress.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"
#include "shell/tags.hpp"
#include "world/movers.hpp"
#include "world/timers.hpp"

namespace razmgah {
namespace {

constexpr int last_scored_world = 5;

// The values index Bossroom and Bossclone, so the templates must be set in this order.
enum Room : std::size_t { mid_boss_room, shop_room, end_room };
constexpr int points_for_mid_boss = 12;
constexpr int points_for_shop = 20;

// What comes next in the endless run: a room, or else a random chunk.
struct Piece {
    std::optional<Room> room;
    // False when a due room is put off, so that mohitcount stays at the count where the room is
    // due.
    bool counts = true;
};

// A room that the player has too few points for is offered again after the next chunk.
Piece next_piece(const newmode_mng& run, int points) {
    // With the default counts of 20 and 40, counts 0 to 19 give chunks, 20 gives the mid-boss room
    // at 12 points or more, 21 to 39 give chunks, 40 gives the shop at 20 points or more, and from
    // 41 on it is the end room each time.
    const int count = run.mohitcount;
    if (count < run.midboss) return {};
    if (count == run.midboss && points >= points_for_mid_boss) return {mid_boss_room};
    if (count > run.midboss && count < run.shopandendboss) return {};
    if (count == run.shopandendboss && points >= points_for_shop) return {shop_room};
    if (count > run.shopandendboss) return {end_room};
    // Reached only when a room is due and the points fall short. A chunk is built without being
    // counted, so the next call meets the same count and tests the points again.
    return {.counts = false};
}

struct NpcNames {
    std::string_view key, talk_field, talk_operation;
};
// Rows follow the order of newmode_mng::Npc, whose value is the index both here and in talks.
constexpr NpcNames npcs[] = {
    {keys::blacksmith_npc, "ahangartalk", "DO_AHANGARTALK"},
    {keys::musician_npc, "doduktalk", "DO_DODUKTALK"},
    {keys::assassin_npc, "assassintalk", "DO_ASSASSINTALK"},
    {keys::poet_npc, "poetrytalk", "DO_POETRYTALK"},
};

// The operations of a panel are its stem with "shower" and with "ender".
struct NpcPanel {
    std::string_view field, stem;
    // A pointer to member lets one loop register the field and both operations of each panel.
    Ref<SceneObject> newmode_mng::*member;
};
constexpr NpcPanel npc_panels[] = {
    {"ui_travel", "ui_travel", &newmode_mng::ui_travel},
    {"ui_ahangar", "ui_ahangar", &newmode_mng::ui_ahangar},
    {"ui_ahangar_talk", "ui_ahangartalk", &newmode_mng::ui_ahangar_talk},
    {"ui_doduk", "ui_doduk", &newmode_mng::ui_doduk},
    {"ui_assassin", "ui_assassin", &newmode_mng::ui_assassin},
    {"ui_poetry", "ui_poetry", &newmode_mng::ui_poetry},
};

void describe_npcs(Schema<newmode_mng>& schema) {
    for (std::size_t i = 0; i < std::size(npcs); ++i) {
        schema.field_at<Template>(npcs[i].talk_field, [i](newmode_mng& self) { return &self.talks[i]; });
        schema.operation(npcs[i].talk_operation, [i](newmode_mng& self) { self.talk_to(newmode_mng::Npc(i)); });
    }
    for (const NpcPanel& panel : npc_panels) {
        const std::string stem(panel.stem);
        schema.field(panel.field, panel.member);
        // The operations hold the row by reference, which lasts because npc_panels is static. The
        // stem is a local and serves only to form the names.
        schema.operation(stem + "shower", [&panel](newmode_mng& self) { (self.*panel.member).activate(); });
        schema.operation(stem + "ender", [&panel](newmode_mng& self) { (self.*panel.member).deactivate(); });
    }
}

}  // namespace

void newmode_mng::describe(Schema<newmode_mng>& schema) {
    schema.field("world", &newmode_mng::world);
    schema.field("mohitcount", &newmode_mng::mohitcount);
    schema.field("midboss", &newmode_mng::midboss);
    schema.field("shopandendboss", &newmode_mng::shopandendboss);
    schema.field("deleter", &newmode_mng::deleter);
    schema.field("sndstart", &newmode_mng::sndstart);
    schema.field("sndstartlow", &newmode_mng::sndstartlow);
    schema.field("snd1", &newmode_mng::snd1);
    schema.field("snd1low", &newmode_mng::snd1low);
    schema.field("sndcalm", &newmode_mng::sndcalm);
    schema.field("sndcalmlow", &newmode_mng::sndcalmlow);
    schema.field("pointscoretxt", &newmode_mng::pointscoretxt);
    schema.field("highscoretxt", &newmode_mng::highscoretxt);
    schema.field("worldscore", &newmode_mng::worldscore);
    schema.field("killscorebest", &newmode_mng::killscorebest);
    schema.field("pointer", &newmode_mng::pointer);
    schema.field("CR_Point", &newmode_mng::CR_Point);
    schema.field("ENVs", &newmode_mng::ENVs);
    schema.field("clone", &newmode_mng::clone);
    schema.field("Bossroom", &newmode_mng::Bossroom);
    schema.field("Bossclone", &newmode_mng::Bossclone);
    schema.field("a", &newmode_mng::a);
    schema.field("kept", &newmode_mng::kept);
    schema.field("rear", &newmode_mng::rear);
    schema.operation("Create_Env", &newmode_mng::Create_Env);
    schema.operation("ending", &newmode_mng::ending);
    schema.operation("ResetALL", &newmode_mng::ResetALL);
    schema.operation("audioupper", &newmode_mng::audioupper);
    schema.operation("audioCalmupper", &newmode_mng::audioCalmupper);
    schema.operation("audiolower", &newmode_mng::audiolower);
    schema.operation("audioCalmlower", &newmode_mng::audioCalmlower);
    schema.operation("deleterdone", &newmode_mng::deleterdone);
    describe_npcs(schema);
}

void newmode_mng::start() {
    save().add(keys::survival_runs);
    pointer = scene().find_tagged(tags::point_counter);
    // Points and kills of the run live in the save and not in this object, so without this the
    // last run's totals would carry on.
    save().set(keys::run_points, 0);
    save().set(keys::run_kills, 0);
    ResetALL();
}

void newmode_mng::update() {
    if (auto* count = pointer ? pointer->get_in_children<Text>() : nullptr) {
        count->set_number(save().get(keys::run_points));
    }
    if (save().get(keys::points_pulse) != 1) return;
    // Cleared before the counter is looked for, so a pulse raised while there is none is dropped
    // and not played later. Several pick-ups between two updates share one pulse.
    save().set(keys::points_pulse, 0);
    if (!pointer) return;
    if (auto* pulse = pointer->get<animator_trigger_this>()) pulse->ANIMTG1();
    if (auto* sound = pointer->get<AudioSource>()) sound->play();
}

void newmode_mng::Create_Env() {
    save().add(keys::survival_rooms);
    const Piece piece = next_piece(*this, save().get(keys::run_points));
    // The piece was chosen from the count before this rise, so by default twenty counted chunks, 0
    // to 19, come before the first room.
    if (piece.counts) mohitcount = saturating_add(mohitcount, 1);
    if (piece.room) {
        Bossclone[*piece.room] = build_at_marker(Bossroom[*piece.room]);
    } else {
        build_chunk();
    }
}

void newmode_mng::build_chunk() {
    if (ENVs.empty()) return;
    // The bound passed is the size itself, so the index relies on range leaving its upper bound
    // out.
    a = random().range(0, int(ENVs.size()));
    const auto index = std::size_t(a);
    // The write below needs a place for each template, however many clone had before.
    clone.resize(ENVs.size());
    clone[index] = build_at_marker(ENVs[index]);
}

SceneObject* newmode_mng::build_at_marker(Template piece) {
    SceneObject* marker = CR_Point = scene().find_tagged(tags::chunk_marker);
    // Without a template the marker is left standing, and a later call can still build there.
    if (!marker || !piece) return nullptr;
    // Out of sight at once, so that a second build in this frame finds the new piece's marker.
    marker->deactivate();
    marker->destroy();
    SceneObject* made = scene().spawn(piece, marker->world_position());
    keep_recent(made);
    return made;
}

// A long run would otherwise hold every piece that the player has left far behind.
void newmode_mng::keep_recent(SceneObject* made) {
    if (!made) return;
    made_.emplace_back(made);
    bool dropped = false;
    // With kept at 3, the fourth piece makes the queue four long, so the first is destroyed and
    // popped. A piece that is already gone yields null and is only popped.
    while (kept > 0 && made_.size() > std::size_t(kept)) {
        if (SceneObject* old = made_.front().get()) old->destroy();
        made_.pop_front();
        dropped = true;
    }
    // The queue cannot be empty here: a piece was just added, and the loop stops while at least
    // one is left.
    SceneObject* oldest = made_.front().get();
    // The wall moves only when the start of the road has moved. The old one is destroyed first, so
    // that one wall at a time stands behind the player.
    if (!dropped || !rear || !oldest) return;
    if (SceneObject* wall = rear_.get()) wall->destroy();
    rear_ = scene().spawn(rear, oldest->world_position());
}

void newmode_mng::ending() {
    show_number(pointscoretxt, save().get(keys::run_points));
    // A world outside 1 to 5 leaves the worldscore text as it was.
    if (world >= 1 && world <= last_scored_world) show_number(worldscore, save().get(keys::world_kills(world)));
    show_number(killscorebest, save().get(keys::kills));
    show_number(highscoretxt, save().get(keys::high_score));
}

// Called by start as well, so that each level begins with the potions reset.
void newmode_mng::ResetALL() {
    for (const TextKey& key :
         {keys::speed_boost, keys::large_speed_potion, keys::medium_speed_potion, keys::small_speed_potion}) {
        save().set(key, keys::potion_reset);
    }
}

void newmode_mng::change_music(SceneObject* rising, SceneObject* falling, SceneObject* finisher) {
    if (rising) rising->activate();
    if (falling) falling->deactivate();
    // The finisher is not turned off here. Its DoEvent is enabled and the rest is left to that
    // component, and any of the three objects may be unset.
    if (auto* event = finisher ? finisher->get<DoEvent>() : nullptr) event->set_enabled(true);
}

void newmode_mng::talk_to(Npc npc) {
    const auto index = std::size_t(npc);
    save().add(keys::npc_talks(npcs[index].key));
    scene().spawn(talks[index], object().world_position());
    deleterdone();
}

void newmode_mng::deleterdone() {
    // Only the collider is disabled; the sign itself is neither hidden nor destroyed here.
    if (auto* trigger = deleter.component<BoxCollider>()) trigger->set_enabled(false);
}

void newmode_event::describe(Schema<newmode_event>& schema) {
    schema.field("a", &newmode_event::a);
}

void newmode_event::on_trigger_enter(Collider& other) {
    if (a != 1 || !is_player(other)) return;
    // Set before the build, so that a second collider of the player cannot ask for another piece.
    a = 2;
    if (auto* level = scene().find<newmode_mng>()) level->Create_Env();
    remove();
}

void getpoint::describe(Schema<getpoint>& schema) {
    schema.field("classpoint", &getpoint::classpoint);
    schema.operation("Point_Add", &getpoint::Point_Add);
}

// Each call counts as one kill whatever classpoint is: three calls worth 5 add 15 points and 3
// kills. The flag is what newmode_mng::update waits for.
void getpoint::Point_Add() {
    save().add(keys::run_points, classpoint);
    save().set(keys::points_pulse, 1);
    save().add(keys::run_kills);
}

}  // namespace razmgah
