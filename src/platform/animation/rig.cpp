/*
 * Dresses a skeleton in sprites, poses it from a clip and draws it, and lets other components
 * dress or follow its slots. play() and advance_to() record just the clip, the time and the fade;
 * draw() and the queries then call work_out_pose() and place_bones() to refill pose_ and bones_.
 * Slots are dressed on first use through slots(). RigPiece and RigSlotHolder write into those
 * slots from outside, the first replacing a slot whole and the second touching the alpha of its
 * tint.
 */
#include "platform/animation/rig.hpp"

#include "platform/animation/animations.hpp"
#include "platform/drawing/art.hpp"
#include "platform/drawing/painter.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/engine.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

// No figure reaches further from its feet than this, weapon included.
constexpr Rect reach{{-300, -400}, {300, 200}};

}  // namespace

void read(const Node& node, Skin& skin, const Binding& binding) {
    const Names& sheets = binding.engine().art().sheets();
    if (std::ranges::find(sheets, node.text()) == sheets.end()) node.fail_unknown("art sheet", sheets);
    skin.sheet = node.text();
}

// The rig keeps a pointer to the library's skeleton and does not own it. play() compares such
// pointers to tell whether a clip fits.
void read(const Node& node, const Skeleton*& skeleton, const Binding& binding) {
    skeleton = &binding.engine().animations().skeleton(node);
}

void Rig::describe(Schema<Rig>& schema) {
    schema.field("skeleton", &Rig::skeleton);
    schema.field("skin", &Rig::skin);
    schema.field("color", &Rig::color);
    schema.field("tints", &Rig::tints);
    schema.field("material", &Rig::material);
    schema.field("flash", &Rig::flash);
    schema.field("order", &Rig::order);
    schema.operation("wear", &Rig::wear);
}

// Without a skeleton wear() hangs nothing, so this stays empty and loops over it do not run.
std::vector<Rig::Slot>& Rig::slots() {
    if (slots_.empty()) wear(skin);
    return slots_;
}

void Rig::wear(const Skin& new_skin) {
    skin = new_skin;
    if (!skeleton) return;
    // Zero the first time and the full count later, which is what limits the starting tints below
    // to the first dressing.
    const std::size_t dressed = slots_.size();
    // Checked before the slots are made, so a wrong name leaves the rig undressed.
    if (dressed == 0) check_tints();
    slots_.resize(skeleton->slots.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Just the picture changes here; a slot's material, tint and visibility outlast a change
        // of skin. The sheet "knight" and the piece "arm" look up "knight/arm".
        slots_[i].sprite = engine().art().find(skin.sheet + "/" + skeleton->slots[i].piece);
    }
    // A slot takes its starting tint once; a later skin keeps whatever tint the scene has given it since.
    for (std::size_t i = dressed; i < slots_.size(); ++i) {
        const auto starting = tints.find(skeleton->slots[i].name);
        slots_[i].tint = starting != tints.end() ? starting->second : Color{};
    }
}

// wear() looks tints up by the skeleton's slot names, so without this check a misspelt slot would
// be passed over in silence.
void Rig::check_tints() const {
    for (const auto& [name, tint] : tints) {
        if (std::ranges::none_of(skeleton->slots, [&](const Skeleton::Slot& slot) { return slot.name == name; })) {
            throw ContentError("the rig \"" + object().name() + "\" tints the slot \"" + name +
                               "\", which the skeleton \"" + skeleton->name + "\" lacks");
        }
    }
}

Rig::Slot* Rig::slot(std::string_view name) {
    // Going through slots() dresses the rig before a pointer into slots_ is handed out.
    for (std::size_t i = 0; i < slots().size(); ++i) {
        if (skeleton->slots[i].name == name) return &slots_[i];
    }
    return nullptr;
}

// Needs a skeleton, unlike extent() and slot_frame(), which return nothing without one.
Vec2 Rig::joint(const std::string& bone) {
    work_out_pose();
    skeleton->place_bones(pose_, bones_);
    return bones_[skeleton->bone_index(Node(bone))].origin;
}

std::optional<Rect> Rig::extent(std::span<const std::string> slot_names) {
    if (!skeleton) return std::nullopt;
    work_out_pose();
    skeleton->place_bones(pose_, bones_);
    std::optional<Rect> covered;
    for (std::size_t i = 0; i < slots().size(); ++i) {
        const Skeleton::Slot& where = skeleton->slots[i];
        // `shown` is not looked at, so a hidden slot that has a picture still counts.
        if (!slots_[i].sprite || std::ranges::find(slot_names, where.name) == slot_names.end()) continue;
        const Rect picture = bones_[where.bone].bounds(slots_[i].sprite->bounds);
        covered = covered ? joined(*covered, picture) : picture;
    }
    return covered;
}

std::optional<Affine> Rig::slot_frame(std::string_view name) {
    if (!skeleton) return std::nullopt;
    for (std::size_t i = 0; i < skeleton->slots.size(); ++i) {
        // Searches the skeleton's slots and not the dressed ones, so a frame can be had before the
        // rig wears anything.
        if (skeleton->slots[i].name != name) continue;
        work_out_pose();
        skeleton->place_bones(pose_, bones_);
        // Converting on both sides moves the joint into units with y up while the bone's axes keep
        // their length.
        return pixels_to_units * bones_[skeleton->slots[i].bone] * units_to_pixels;
    }
    return std::nullopt;
}

void Rig::play(std::shared_ptr<const Clip> clip, float fade) {
    if (clip->skeleton != skeleton) {
        throw ContentError("the rig \"" + object().name() + "\" is given a clip for the skeleton \"" +
                           clip->skeleton->name + "\"");
    }
    // Must come before clip_ changes, since it works out the old clip's pose. If a fade is still
    // running its blend is included, so a new clip starts from what is on show.
    work_out_pose();
    previous_pose_ = pose_;
    clip_ = std::move(clip);
    // A fade lasts no longer than its clip: 0.08 s into a clip of 0.05 s becomes 0.05 s.
    fade_ = fade_left_ = std::min(fade, clip_->length);
}

void Rig::advance_to(float clip_time, float elapsed) {
    time_ = clip_time;
    // Reaching the end of the clip ends the fade as well, so the final pose is shown unmixed.
    fade_left_ = clip_time < clip_->length ? std::max(fade_left_ - elapsed, 0.0F) : 0;
}

void Rig::work_out_pose() {
    // A clip sets just the channels it keys, so the others must start from rest or they would keep
    // values from the last call.
    pose_ = skeleton->rest;
    if (clip_) clip_->pose_at(time_, pose_);
    // Leaving here also guards the division by fade_, which is at least fade_left_.
    if (fade_left_ <= 0) return;
    // The share of the previous pose, which falls from 1 at the start of the fade to 0 at its end.
    const float weight = smooth_step(fade_left_ / fade_);
    for (std::size_t bone = 0; bone < pose_.size(); ++bone) {
        // After a somersault the angles are whole turns apart; blend the short way round.
        const float angle = pose_[bone][0];
        // From 350 to 10 the remainder is -20, so the old angle becomes -10 and the blend crosses
        // 20 degrees, not 340. Writing it back does no harm, as a second pass gives the same
        // angle.
        previous_pose_[bone][0] = angle + std::remainder(previous_pose_[bone][0] - angle, 360.0F);
        for (std::size_t channel = 0; channel < pose_[bone].size(); ++channel) {
            pose_[bone][channel] = mix(pose_[bone][channel], previous_pose_[bone][channel], weight);
        }
    }
}

void Rig::draw(Painter& painter, const Affine& place) {
    // Tested against the fixed reach, so a figure out of view costs no pose.
    if (!skeleton || !place.bounds(reach).overlaps(painter.visible())) return;
    work_out_pose();
    skeleton->place_bones(pose_, bones_);
    for (std::size_t i = 0; i < slots().size(); ++i) {
        const Slot& dressed = slots_[i];
        if (!dressed.shown) continue;
        const Skeleton::Slot& where = skeleton->slots[i];
        // A strength above 0 marks a slot that has its own material; the others take the rig's.
        const Material& recolouring = dressed.material.strength > 0 ? dressed.material : material;
        painter.sprite(dressed.sprite, place * bones_[where.bone],
                       {color * dressed.tint * where.shade, recolouring, flash});
    }
}

void RigPiece::describe(Schema<RigPiece>& schema) {
    schema.field("rig", &RigPiece::rig);
    schema.field("slot", &RigPiece::slot);
    schema.field("follow", &RigPiece::follow);
}

Rig::Slot* RigPiece::dressed() {
    return rig ? rig->slot(slot) : nullptr;
}

void RigPiece::start() {
    // The slot draws the sprite from now on, so the renderer must not draw it a second time. It
    // remains the source that late_update() copies from.
    if (auto* own = object().get<SpriteRenderer>()) own->set_enabled(false);
}

void RigPiece::late_update() {
    Rig::Slot* place = dressed();
    const auto* own = object().get<SpriteRenderer>();
    // Copied on each late update, so changes to the renderer reach the slot. This also sets
    // `shown` back to true.
    if (place && own) *place = {own->sprite, own->material, own->color};
    if (!follow || !rig) return;
    const auto frame = rig->slot_frame(slot);
    if (!frame) return;
    const SceneObject* parent = object().parent();
    // Position, scale and rotation are relative to the parent, so the frame is taken from the rig
    // to the world and then into the parent's space.
    const Affine above = parent ? parent->world_transform().inverse() : Affine{};
    const Affine local = above * rig->object().world_transform() * *frame;
    object().position = local.origin;
    // A mirrored frame has a negative determinant. The mirroring is put on the x scale and the
    // angle is read from the y axis, which it leaves alone: a y axis of (-1, 0) gives 90 degrees.
    object().scale = {std::copysign(length(local.x_axis), local.determinant()), length(local.y_axis)};
    object().rotation = degrees(std::atan2(-local.y_axis.x, local.y_axis.y));
}

void RigPiece::on_disable() {
    Rig::Slot* place = dressed();
    const auto* own = object().get<SpriteRenderer>();
    // Clears the slot if it still holds this sprite; a piece that has dressed it with another
    // since then keeps its place.
    if (place && own && place->sprite == own->sprite) *place = {};
}

void RigSlotHolder::describe(Schema<RigSlotHolder>& schema) {
    schema.field("rig", &RigSlotHolder::rig);
    schema.field("slots", &RigSlotHolder::slots);
    schema.field("alpha", &RigSlotHolder::alpha);
    schema.operation("set_alpha", &RigSlotHolder::set_alpha);
}

void RigSlotHolder::set_alpha(float value) {
    alpha = value;
    apply();
}

void RigSlotHolder::apply() {
    if (!rig) return;
    // Relies on running() being false by the time on_disable() is called. set_alpha() on an
    // inactive holder therefore stores the value and leaves the slots unseen until on_enable().
    const float seen = running() ? clamp01(alpha) : 0;
    for (const std::string& name : slots) {
        // Alpha alone is written, so picture and hue are still there when the slots return. Names
        // the rig lacks are skipped.
        if (Rig::Slot* held = rig->slot(name)) held->tint.a = seen;
    }
}

}  // namespace razmgah
