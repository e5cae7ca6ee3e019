#include "autoplayer.hpp"

#include <fmt/core.h>

#include "club/fight_club.hpp"
#include "enemies/enemy.hpp"
#include "enemies/props.hpp"
#include "fighter/hold_moves.hpp"
#include "fighter/player_combat.hpp"
#include "fighter/player_movement.hpp"
#include "heroes/buttons.hpp"
#include "heroes/cooldowns.hpp"
#include "heroes/ground_mover.hpp"
#include "heroes/hero_combat.hpp"
#include "heroes/hero_movement.hpp"
#include "heroes/rage_meter.hpp"
#include "heroes/selection.hpp"
#include "platform/animation/animator.hpp"
#include "platform/clock/clock.hpp"
#include "platform/engine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/controls.hpp"
#include "shell/inputs.hpp"
#include "shell/layers.hpp"
#include "shell/pause.hpp"
#include "shell/tags.hpp"
#include "story/card_duel.hpp"
#include "story/lock_pick.hpp"
#include "world/contact_events.hpp"
#include "world/movers.hpp"
#include "world/springboards.hpp"

namespace razmgah::playtest {
namespace {

constexpr double glance = 0.1;        // seconds between looks at the ground
constexpr double reading_time = 0.4;  // of a panel or a line of dialogue
constexpr double patience = 1.5;      // with a hero who should be moving and is not
constexpr float near_enough = 0.2F;
constexpr float sight = 7;  // within which enemies are sought out while the way on is open
constexpr float ability_range = 4;
constexpr float same_floor = 1.1F;
constexpr float half_width = 0.35F;  // of a hero, and a little more
constexpr float chest_height = 0.8F;
constexpr float hop = 3.5F;          // through ground that clings
constexpr double longest_hold = 12;  // after which a hold button that is still shown is let be for a while
constexpr double rest_from_hold = 4;
constexpr float room_to_push = 0.3F;  // between a pushed load and a wall
constexpr float step_off = 1.2F;      // from a ladder's top to the floor beside it

// When a button of a panel is to be pressed, beyond its being shown.
enum class When {
    shown,
    riding,     // an elevator's, while the way on is to ride it
    turn_due,   // a duel's card, once the turns before have scored
    in_band,    // the lock's pick, while the tumbler before it stands inside its band
    on_notice,  // a close button on a notice itself, not one that leaves a panel as it stands
};

// The buttons that it presses wherever they turn up, those of a row before those of the rows below. A `#` in a name
// stands for any one digit, and a `*` at its end for anything. Where a row holds play, the fighter stands and reads.
struct PanelButton {
    std::string_view name;
    When when = When::shown;
    bool holds_play = false;
};

// A duel's card button, "R<turn>C<card>".
constexpr std::string_view card_button = "R#C#";

constexpr PanelButton panel_buttons[] = {
    // A conversation: its first answer, else its duel, else its way on. The other answers are never taken.
    {"Answer1", When::shown, true},
    {"Card", When::shown, true},
    {"Continue", When::shown, true},
    // The card duel: a card of each turn, then the end panel's button, whichever it is.
    {card_button, When::turn_due, true},
    {"Win", When::shown, true},
    {"Lose", When::shown, true},
    {"Pick", When::in_band, true},
    // The story's choice screen: the middle way, which is open to a fresh player; the other two stay under their
    // covers until a score is reached.
    {"ChoiceDefault", When::shown, true},
    // A story notice's offer is left for later, so that the fighter keeps the weapon it knows.
    {"Later", When::shown, true},
    {"Close", When::on_notice},
    // A story level's button by a locked door or chest, which brings up the lock; then again, after a try.
    {"LockButton", When::shown, true},
    {"PickAgain", When::shown, true},
    // Older panels' and levels' ways on, such as the perks' cards.
    {"Card*"},
    {"Next*"},
    {"Skip*"},
    {"Continue*"},
    {"ElevatorButton*", When::riding},
};

// Never pressed, even while the clock is halted: answers other than the first.
constexpr std::string_view never_pressed[] = {"Answer2", "Answer3"};

// The steps that a tumbler may make between a look at it and the tap's landing.
constexpr float tumbler_steps_to_tap = 3;

bool matches(std::string_view pattern, std::string_view name) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*' && i + 1 == pattern.size()) return true;
        if (i >= name.size()) return false;
        if (pattern[i] == '#' ? !std::isdigit(static_cast<unsigned char>(name[i])) : pattern[i] != name[i])
            return false;
    }
    return pattern.size() == name.size();
}

int turn_of_card(const Button& button) {
    return button.object().name()[1] - '0';
}
int card_of_card(const Button& button) {
    return button.object().name()[3] - '0';
}

float side(float offset) {
    return offset < 0 ? -1.0F : 1.0F;
}

template <class T>
bool carries(const Button& button) {
    return button.object().get<T>() != nullptr;
}

// What holding a hold button does: its kind, and which way it moves the fighter (1 right or up, -1 left or down).
struct HoldMoveKind {
    enum Kind { none, climb, crawl, drag } kind = none;
    float way = 0;
    const SceneObject* load = nullptr;  // what a drag moves along
};

HoldMoveKind hold_move_of(const SceneObject& object) {
    if (const auto* ladder = object.get<CLIMB>()) {
        const float way = ladder->downorup == "u" ? 1.0F : ladder->downorup == "d" ? -1.0F : 0.0F;
        return {HoldMoveKind::climb, way};
    }
    if (object.get<crouchcheckL>()) return {HoldMoveKind::crawl, -1};
    if (object.get<crouchcheck>()) return {HoldMoveKind::crawl, 1};
    if (const auto* drag = object.get<Drag>()) {
        const float way = drag->leftorright == "r" ? 1.0F : drag->leftorright == "l" ? -1.0F : 0.0F;
        return {HoldMoveKind::drag, way, drag->objecttomove.get()};
    }
    if (const auto* drag = object.get<DragL>()) return {HoldMoveKind::drag, -1, drag->objecttomove.get()};
    return {};
}

bool is_winding_up(const SceneObject& foe) {
    const auto* animator = foe.get<Animator>();
    return animator && animator->state.starts_with("Attack");
}

// The club's opponents, who are no foes of the levels: those the fighter meets as the hero does, by their routes.
bool is_living_opponent(const SceneObject& enemy) {
    const auto* opponent = enemy.get_in_children<enemy_fightclub>();
    return opponent && opponent->alive();
}

bool is_due(When when, const Button& button, const Scene& scene, bool riding) {
    switch (when) {
        case When::shown: return true;
        case When::riding: return riding;
        case When::turn_due: {
            const auto* duel = scene.find<cardManager>();
            return !duel || (!duel->decided() && duel->Pscore + duel->Ascore >= turn_of_card(button) - 1);
        }
        case When::in_band: {
            const auto* lock = scene.find<lockpickmanager>();
            const int tumbler = lock ? lock->current() : 0;
            if (tumbler == 0) return false;
            const float margin = tumbler_steps_to_tap * std::abs(lock->step[std::size_t(tumbler - 1)]);
            const float height = lock->height(tumbler);
            return height >= lockpickmanager::window_low + margin && height <= lockpickmanager::window_high - margin;
        }
        case When::on_notice: {
            // A panel's close sits on its frame, beside the panel's content, and leaves what the panel holds undone.
            const SceneObject* holder = button.object().parent();
            return holder && !holder->find_below("Content");
        }
    }
    return false;
}

// The higher a duel's card, the better; other buttons are all alike.
int worth_of(const Button& button, const Scene& scene) {
    const auto* duel = scene.find<cardManager>();
    if (!duel || !matches(card_button, button.object().name())) return 0;
    return duel->cards[std::size_t(card_of_card(button) - 1)];
}

}  // namespace

Autoplayer::Autoplayer(Engine& engine, Hands& hands) : engine_(engine), hands_(hands), began_at_(now()) {
    hands_.release_all();
}

std::string Autoplayer::report() const {
    return fmt::format("{:.0f} s, {} deaths, at {:.1f}, {:.1f}", now() - began_at_, deaths_, last_feet_.x,
                       last_feet_.y);
}

void Autoplayer::act() {
    controls_ = engine_.ui().controls();
    direction_ = 0;
    Hero_Movement* hero = engine_.scene().find_tagged<Hero_Movement>(tags::player);
    playermovement* fighter = engine_.scene().find_tagged<playermovement>(tags::player);
    if (hero != hero_ || fighter != fighter_) {
        hero_ = hero;
        fighter_ = fighter;
        routes_.reset();
        landing_.reset();
    }
    const bool dead = engine_.scene().find_tagged(tags::dead_player) != nullptr;
    if (std::exchange(alive_, !dead) && dead) ++deaths_;

    if (!answer_panel() && (hero_ || fighter_)) play();
    steer(direction_);
    lift_unused_fingers();
}

// Fingers

const ControlInfo* Autoplayer::find_control(const Wanted& wanted) const {
    for (const ControlInfo& control : controls_) {
        const auto* button = dynamic_cast<const Button*>(control.control);
        if (button && control.touch_point && wanted(*button)) return &control;
    }
    return nullptr;
}

bool Autoplayer::press(const Wanted& wanted) {
    const ControlInfo* control = find_control(wanted);
    if (!control) return false;
    if (!hands_.is_holding(control->name)) hands_.put_down(control->name, *control->touch_point);
    wanted_down_.push_back(control->name);
    return true;
}

bool Autoplayer::tap(const Wanted& wanted) {
    return press([&](const Button& button) { return !hands_.is_holding(button.object().name()) && wanted(button); });
}

bool Autoplayer::tap_input(std::string_view input_name) {
    return tap([&](const Button& button) { return button.input_name == input_name; });
}

void Autoplayer::lift_unused_fingers() {
    for (const std::string& name : down_) {
        if (std::ranges::count(wanted_down_, name) == 0) hands_.release(name);
    }
    down_ = std::exchange(wanted_down_, {});
}

void Autoplayer::steer(float direction) {
    const bool walked = direction != 0 && press([&](const Button& button) {
                            const auto* walk = button.object().get<HoldClick>();
                            return walk && walk->Control == "t" && (direction > 0 ? walk->right : walk->left) == "t";
                        });
    if (!walked && std::abs(engine_.input().horizontal() - direction) > 0.5F) hands_.stick(direction);
}

void Autoplayer::steer_to(float x) {
    direction_ = std::abs(x - feet().x) > near_enough ? side(x - feet().x) : 0;
}

// Deciding

// Taps the way on of whatever panel shows: a card, an answer, a line of dialogue, a lock's pick or a notice's close,
// each after a little reading. Says whether the game is waiting for that.
bool Autoplayer::answer_panel() {
    const bool halted = engine_.clock().time_scale == 0;
    PanelChoice chosen = choose_panel_button();
    if (!chosen.button && halted) {
        // Whatever else has stopped the game is dismissed, but it never leaves the level of its own accord.
        const ControlInfo* other = find_control([&](const Button& button) {
            return std::ranges::count(never_pressed, button.object().name()) == 0 &&
                   !button.object().get_in_parents<backbtn>() && !button.object().get_in_parents<startmng>();
        });
        if (other) chosen.button = dynamic_cast<const Button*>(other->control);
    }
    // The reading starts when a panel comes up, and again after each tap.
    const bool something_shown = chosen.button || chosen.shown;
    if (!something_shown) panel_up_at_ = now();
    const bool waiting = halted || chosen.holds_play;
    if (!chosen.button || now() - std::max(panel_up_at_, tapped_panel_at_) < reading_time) return waiting;
    if (tap([wanted = chosen.button](const Button& button) { return &button == wanted; })) tapped_panel_at_ = now();
    return waiting;
}

// The best due button of the first row of the table that has one; and whether any row's button shows, and holds play.
Autoplayer::PanelChoice Autoplayer::choose_panel_button() const {
    PanelChoice chosen;
    const bool riding = routes_ && routes_->here() && routes_->here()->carrier;
    for (const PanelButton& row : panel_buttons) {
        const Button* candidate = nullptr;
        int best = -1;
        for (const ControlInfo& control : controls_) {
            const auto* button = dynamic_cast<const Button*>(control.control);
            if (!button || !control.touch_point || !matches(row.name, button->object().name())) continue;
            chosen.shown = true;
            chosen.holds_play = chosen.holds_play || row.holds_play;
            if (chosen.button || !is_due(row.when, *button, engine_.scene(), riding)) continue;
            if (const int worth = worth_of(*button, engine_.scene()); worth > best) {
                best = worth;
                candidate = button;
            }
        }
        if (!chosen.button) chosen.button = candidate;
    }
    return chosen;
}

void Autoplayer::play() {
    if (!body() || !mover() || ride_updraft()) return;
    const bool grounded = mover()->m_Grounded && body()->velocity.y < 1;
    const Legs own = legs();
    const bool on_springboard = body()->velocity.y > std::sqrt(2 * own.gravity * own.jump_height) + 1;
    if (!routes_ || on_springboard || (grounded && now() - looked_at_ >= glance)) look_around();
    if (fighter_) return walk_the_level(grounded);

    if (!grounded && !on_springboard) {
        if (landing_) steer_to(landing_->now().x);
        if (foe_ && distance(foe_->world_position(), feet()) < reach() && !landing_) strike(0);
    } else if (on_springboard || (!fight() && !work_machines() && !push_weight() && !break_what_blocks())) {
        travel();
    }
    free_itself();
}

// The fighter makes its way past the guards without being seen, and fights what comes at it with its melee weapon.
void Autoplayer::walk_the_level(bool grounded) {
    if ((grounded && (fighter_fights() || sneak())) || use_hold_moves()) {
        last_feet_ = feet();
        moved_at_ = now();
        return;
    }
    if (grounded && fighter_->object().get<playercombat>() && fight()) {
        free_itself();
        return;
    }
    if (!grounded) {
        if (landing_) steer_to(landing_->now().x);
    } else {
        travel();
    }
    free_itself();
}

// The fighter goes at the nearest opponent of the fight club on its own floor within sight, and swings at it once it
// faces it from within reach, raising its shield while the opponent winds up a blow, and kicking now and then if it
// can.
bool Autoplayer::fighter_fights() {
    SceneObject* foe = nullptr;
    float nearest = sight;
    for (SceneObject* enemy : engine_.scene().find_all_tagged(tags::enemy)) {
        if (!is_living_opponent(*enemy)) continue;
        const Vec2 offset = enemy->world_position() - feet();
        if (std::abs(offset.y) > same_floor || std::abs(offset.x) >= nearest) continue;
        nearest = std::abs(offset.x);
        foe = enemy;
    }
    if (!foe) return false;
    landing_.reset();
    const float way = side(foe->world_position().x - feet().x);
    const bool facing = facing_of(figure()) == way;
    if (nearest > reach() || !facing) {
        direction_ = way;
        return true;
    }
    if (is_winding_up(*foe) && press(carries<shield>)) return true;
    if (engine_.clock().frame() % 5 == 0 && tap_input(inputs::kick)) return true;
    tap_input(engine_.clock().frame() % 3 == 0 ? inputs::heavy_attack : inputs::light_attack);
    return true;
}

// Where a ladder, a crawlway or a crate shows its hold buttons, holding them is the way on: up a ladder rather than
// down, and to the right rather than to the left, since levels are crossed from left to right. A ladder holds the
// fighter without gravity and a crawl stops its legs, so then nothing else would move it; a load is pushed only until
// it meets a wall. A button that is still shown after a long hold is let be for a while, in case the level forgot it.
bool Autoplayer::use_hold_moves() {
    const bool on_ladder = body()->gravity_scale == 0;
    const bool legs_stopped = fighter_->runspeed == 0;
    const auto wanted = [&](float way) {
        return [&, way](const Button& button) {
            if (button.object().name() == given_up_hold_ && now() < hold_rest_ends_) return false;
            const HoldMoveKind move = hold_move_of(button.object());
            if (move.way != way) return false;
            switch (move.kind) {
                case HoldMoveKind::climb: return on_ladder;
                case HoldMoveKind::crawl: return legs_stopped && !on_ladder;
                case HoldMoveKind::drag: return !on_ladder && way > 0 && can_push(move.load, way);
                case HoldMoveKind::none: return false;
            }
            return false;
        };
    };
    const ControlInfo* control = find_control(wanted(1));
    if (!control) control = find_control(wanted(-1));
    if (!control) {
        if (!held_move_.empty() && climbed_) step_off_ladder();
        held_move_.clear();
        return false;
    }
    if (held_move_ != control->name) {
        held_move_ = control->name;
        climbed_ = hold_move_of(control->control->object()).kind == HoldMoveKind::climb;
        hold_began_at_ = now();
    } else if (now() - hold_began_at_ > longest_hold) {
        given_up_hold_ = std::exchange(held_move_, {});
        hold_rest_ends_ = now() + rest_from_hold;
        return false;
    }
    landing_.reset();
    return press([held = control->control](const Button& button) { return &button == held; });
}

// Off the top of a ladder, onto the floor beside it: to the side where there is ground to stand on, the right if both.
void Autoplayer::step_off_ladder() {
    for (const float way : {1.0F, -1.0F}) {
        const Vec2 beside = feet() + Vec2{way * step_off, 0.5F};
        const auto floor = engine_.physics().raycast(beside, {0, -1}, 2, LayerMask{layers::ground});
        if (!floor) continue;
        landing_ = Spot{floor->point};
        return;
    }
}

// Whether a load has room to go that way before it meets the ground or a wall.
bool Autoplayer::can_push(const SceneObject* load, float way) const {
    if (!load) return true;
    const auto* bulk = load->get_in_children<Collider>();
    const Rect bounds = bulk ? bulk->bounds() : Rect::around(load->world_position(), {});
    const Vec2 ahead{way > 0 ? bounds.max.x + room_to_push : bounds.min.x - room_to_push, bounds.center().y};
    return engine_.physics().overlap_circle(ahead, 0.1F, LayerMask{layers::ground}).empty();
}

Rigidbody* Autoplayer::body() const {
    if (fighter_) return fighter_->rb.get();
    return hero_ ? hero_->rb.get() : nullptr;
}

CharacterController2D* Autoplayer::mover() const {
    if (fighter_) return fighter_->controller.get();
    return hero_ ? hero_->controller.get() : nullptr;
}

SceneObject& Autoplayer::figure() const {
    return fighter_ ? fighter_->object() : hero_->object();
}

void Autoplayer::look_around() {
    looked_at_ = now();
    routes_.emplace(engine_.scene(), feet(), legs());
    choose_foe();
}

// The nearest enemy that it can get at. When there is no way on, as in an arena, no enemy is too far.
void Autoplayer::choose_foe() {
    // One that it has turned back for is not given up just because the way ahead looks longer from there.
    const bool pursuing = foe_ && foe_->has_tag(tags::enemy) && foe_->world_position().x < feet().x;
    foe_ = nullptr;
    if (!routes_->here()) return;
    const bool shut_in = routes_->furthest()->at.x < feet().x + 2 * sight && !routes_->furthest()->carrier;
    const float greatest_cost = shut_in || pursuing ? 8 * sight : sight + 2;
    float nearest = greatest_cost;
    for (SceneObject* enemy : engine_.scene().find_all_tagged(tags::enemy)) {
        const Vec2 place = enemy->world_position();
        const float away = distance(place, feet());
        if (away >= nearest) continue;
        const Spot* ground = routes_->below(place, legs().jump_height + same_floor, greatest_cost);
        if (away > reach() && (!ground || ground->hurts || ground->throw_height > 0)) continue;
        nearest = away;
        foe_ = enemy;
    }
}

bool Autoplayer::fight() {
    if (!foe_ || !foe_->has_tag(tags::enemy) || !routes_->here()) return false;
    const Vec2 offset = foe_->world_position() - feet();
    const auto* body = foe_->get_in_children<Collider>();
    const Rect bulk = body ? body->bounds() : Rect::around(foe_->world_position(), {});
    const float gap = std::abs(offset.x) - bulk.size().x / 2;
    const Spot* ground = routes_->below(foe_->world_position(), legs().jump_height + same_floor, 8 * sight);
    const bool level = ground && routes_->is_plain_walk_to(*ground) && std::abs(ground->at.y - feet().y) < 0.5F;
    if (!level && (gap > reach() || std::abs(offset.y) > same_floor)) return false;

    landing_.reset();
    const bool facing = facing_of(figure()) == side(offset.x);
    if (gap > reach() || !facing) direction_ = side(offset.x);
    if (!facing) return true;
    if (bulk.min.y > feet().y + chest_height + 0.5F) {
        if (gap < reach() + 0.5F) tap_input(inputs::jump);
    } else if (gap > reach() + 0.5F || !defend()) {
        strike(gap);
    }
    return true;
}

bool Autoplayer::defend() {
    if (!is_winding_up(*foe_)) return false;
    const bool shielded = press(carries<shield>);
    if (shielded) direction_ = 0;
    return shielded;
}

void Autoplayer::strike(float distance_to_foe) {
    if (fighter_) {
        if (distance_to_foe <= reach()) tap_input(inputs::light_attack);
        return;
    }
    const auto is_ability = [&](const Button& button) {
        if (hero_->heroclass == heroes::simin && button.input_name == inputs::special)
            return hero_->health < hero_->starthealth / 2;
        if (button.input_name == inputs::spear) return distance_to_foe <= reach();
        return !carries<shield>(button) && !carries<dash>(button) && !carries<fillwait>(button) &&
               (carries<buttondisabler>(button) || carries<RAGECOUNTER>(button));
    };
    if (distance_to_foe < ability_range && tap(is_ability)) return;
    if (distance_to_foe > reach()) return;
    tap_input(wants_heavy_blow() ? inputs::heavy_attack : inputs::light_attack);
}

bool Autoplayer::wants_heavy_blow() const {
    const auto* enemy = foe_ ? foe_->get<Enemy>() : nullptr;
    const auto* combat = hero_->object().get<Hero_Combat>();
    if (!enemy || !combat) return false;
    if (enemy->shield_up()) return true;
    // Bahador's heavy blow harms nothing but shields.
    return hero_->heroclass != heroes::bahador && enemy->health > float(combat->lightdmg) &&
           engine_.clock().frame() % 3 != 0;
}

// Winds a door up for as long as there is any way to go.
bool Autoplayer::work_machines() {
    return press([](const Button& button) {
        const auto* crank = button.object().get<hold_door>();
        if (!crank || !crank->door) return false;
        const float height = crank->door->world_position().y;
        return crank->upordown == "u" ? height < crank->maxYUP : height > crank->maxYDOWN;
    });
}

// Pushes a block on towards its plate, and does not leap over it to dodge a trap.
bool Autoplayer::push_weight() {
    const bool at_hand =
        std::ranges::any_of(engine_.scene().find_all_tagged(tags::weight), [&](const SceneObject* block) {
            const Vec2 offset = block->world_position() - feet();
            return offset.x > 0 && offset.x < sight / 2 && std::abs(offset.y) < 0.5F;
        });
    if (!at_hand) return false;
    landing_.reset();
    direction_ = 1;
    return true;
}

bool Autoplayer::break_what_blocks() {
    const Vec2 ahead = feet() + Vec2{facing_of(hero_->object()) * 0.6F, 0.4F};
    const auto props = engine_.physics().overlap_circle(ahead, 0.35F, LayerMask{layers::prop});
    // A puzzle's pots are left alone, since the wrong one is poisoned.
    const bool in_the_way = std::ranges::any_of(props, [](const Collider* each) {
        const auto* prop = each->object().get<enemyobject>();
        return prop && (prop->enemylife != "puzzle" || !each->trigger);
    });
    if (!in_the_way || (landing_ && std::abs(landing_->at.y - feet().y) > 0.5F)) return false;
    tap_input(inputs::light_attack);
    return true;
}

// Keeps to the middle of an updraft until its top, and makes for the next place from there.
bool Autoplayer::ride_updraft() {
    for (const Collider* each : engine_.physics().overlap_circle(feet(), half_width, LayerMask{layers::sensor})) {
        if (!each->object().get<Updraft>()) continue;
        const Vec2 top{each->bounds().center().x, each->bounds().max.y};
        if (feet().y < top.y - 1) {
            steer_to(top.x);
            return true;
        }
        routes_.emplace(engine_.scene(), top, legs());
        if (routes_->here()) landing_ = routes_->first_step_to(*routes_->furthest());
        if (landing_) steer_to(landing_->now().x);
        return true;
    }
    return false;
}

const Spot* Autoplayer::lever_to_pull() const {
    for (const collisionDoEvent* each : engine_.scene().find_all<collisionDoEvent>()) {
        if (each->object().name() != "GateLever") continue;
        if (const Spot* spot = routes_->below(each->object().world_position(), same_floor, 8 * sight)) return spot;
    }
    return nullptr;
}

void Autoplayer::travel() {
    if (!routes_->here()) {
        direction_ = facing_of(figure());  // off an enemy's head, or whatever else this is
        return;
    }
    const bool hunting = foe_ && foe_->has_tag(tags::enemy);
    const float drop = legs().jump_height + same_floor;
    const Spot* goal = hunting ? routes_->below(foe_->world_position(), drop, 8 * sight) : lever_to_pull();
    go_to(routes_->first_step_to(goal ? *goal : *routes_->furthest()));
}

void Autoplayer::go_to(const Spot& step) {
    const Spot& here = *routes_->here();
    landing_ = step;
    const Vec2 to_go = step.now() - feet();
    if (&step == &here) return steer_to(here.now().x);
    if (here.steps_to(step)) {
        // The next look may come after it has got there, and that is no reason to stop.
        if (std::abs(to_go.x) < near_enough) looked_at_ = 0;
        direction_ = side(step.at.x - here.at.x);
        const bool bogged_down =
            here.carrier && hero_ && hero_->runspeed > 0 && hero_->runspeed < hero_->CH_SPEED * 0.6F;
        if (bogged_down && tap_input(inputs::jump)) landing_ = Spot{feet() + Vec2{direction_ * hop, 0}};
        return;
    }

    steer_to(step.now().x);
    const Legs own = legs();
    const bool in_range = std::abs(to_go.x) < own.flight(own.jump_height, to_go.y) * 0.7F;
    const bool at_edge = (feet().x - here.now().x) * side(to_go.x) > 0.3F;
    if (here.throw_height > 0 || !(in_range || at_edge)) return;
    if (tap_input(inputs::jump)) {
        looked_at_ = now();
    } else if (now() - looked_at_ > glance / 2 || !hands_.is_holding("Jump")) {
        direction_ = 0;
    }
}

// Hops when pushing gets it nowhere.
void Autoplayer::free_itself() {
    if (distance(feet(), last_feet_) > near_enough || direction_ == 0) {
        last_feet_ = feet();
        moved_at_ = now();
    }
    if (now() - moved_at_ < patience) return;
    moved_at_ = now();
    if (!tap_input(inputs::jump)) tap_input(inputs::light_attack);
    routes_.reset();
}

// The fighter's run and walk channels each steer the mover once a step, so it runs at about half of its speed's pace.
Legs Autoplayer::legs() const {
    const Rigidbody& own = *body();
    const float gravity = -engine_.physics().gravity.y * own.gravity_scale;
    const float jump_force = fighter_ ? fighter_->JumpForce : hero_->JumpForce;
    const float take_off = (jump_force + mover()->m_JumpForce) * physics_step / own.mass;
    const float pace = fighter_ ? fighter_->runspeed * 0.5F : hero_->CH_SPEED;
    return {pace * physics_step * 10, take_off * (take_off / gravity - physics_step) / 2, gravity};
}

// From the hero's middle to the near side of what a swing can hit.
float Autoplayer::reach() const {
    if (const auto* swing = fighter_ ? fighter_->object().get<playercombat>() : nullptr; swing && swing->attackpoint) {
        const float radius = swing->attackrange * length(swing->attackpoint->world_transform().x_axis);
        return std::abs(swing->attackpoint->world_position().x - feet().x) + radius;
    }
    const auto* combat = hero_ ? hero_->object().get<Hero_Combat>() : nullptr;
    if (!combat || !combat->attackpoint) return 1;
    return std::abs(combat->attackpoint->world_position().x - feet().x) + combat->attackrange - 0.1F;
}

Vec2 Autoplayer::feet() const {
    const auto& sole = mover()->m_GroundCheck;
    return (sole ? *sole : figure()).world_position();
}

double Autoplayer::now() const {
    return engine_.clock().real_time();
}

}  // namespace razmgah::playtest
