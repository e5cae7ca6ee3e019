// A cut-out figure: a skeleton dressed in pictures and posed by the Animator above it. It stands on its object.
#pragma once

#include <optional>
#include <span>

#include "platform/animation/skeleton.hpp"
#include "platform/drawing/drawable.hpp"
#include "platform/scene/binding.hpp"

namespace razmgah {

struct Clip;

// The name of an art sheet whose sprites are named after a skeleton's pieces.
struct Skin {
    std::string sheet;
};
void read(const Node& node, Skin& skin, const Binding& binding);
void read(const Node& node, const Skeleton*& skeleton, const Binding& binding);

class Rig final : public Drawable {
public:
    struct Slot {
        Sprite sprite;
        Material material;
        Color tint;
        bool shown = true;  // a hidden slot keeps its picture
    };

    static void describe(Schema<Rig>& schema);

    void draw(Painter& painter, const Affine& place) override;

    // Hangs a skin's pieces in all slots; a slot whose piece the skin lacks is left empty.
    void wear(const Skin& new_skin);
    // For dressing one slot on its own. None if the skeleton has no such slot.
    Slot* slot(std::string_view name);
    // Where a bone's joint is now, in the figure's pixels.
    Vec2 joint(const std::string& bone);
    // What the pictures in these slots cover now, in the figure's pixels. None if none of them is dressed.
    std::optional<Rect> extent(std::span<const std::string> slot_names);
    // Where the bone of that slot is now, as a frame in the rig's own object: its origin at the joint, its axes those
    // of the bone with y up, one unit long. None if there is no such slot.
    std::optional<Affine> slot_frame(std::string_view name);

    // The Animator's side. The pose is only worked out when it is looked at.
    void play(std::shared_ptr<const Clip> clip, float fade);
    void advance_to(float clip_time, float elapsed);

    const Skeleton* skeleton = nullptr;
    Skin skin;
    Color color;           // tints the whole figure
    NameMap<Color> tints;  // what some slots are tinted when first dressed, by slot name; the rest start white
    Material material;     // for the slots that have none of their own
    float flash = 0;

private:
    std::vector<Slot>& slots();
    void check_tints() const;
    void work_out_pose();

    std::vector<Slot> slots_;
    std::shared_ptr<const Clip> clip_;
    float time_ = 0;
    float fade_ = 0;
    float fade_left_ = 0;
    Pose pose_, previous_pose_;
    std::vector<Affine> bones_;
};

// Dresses one slot of a rig with the sprite of its own object's SpriteRenderer while the object is active, so that
// what a figure holds or wears can be switched on and off, recoloured or changed like any sprite, and still be drawn
// in its place among the figure's pieces and moved by its bones. The SpriteRenderer itself is then not drawn.
class RigPiece : public Component {
public:
    static void describe(Schema<RigPiece>& schema);

    void start() override;
    void late_update() override;
    void on_disable() override;

    Ref<Rig> rig;
    std::string slot;
    bool follow = true;  // the object moves with the slot's bone, and so do its children (a muzzle, a glow)

private:
    Rig::Slot* dressed();
};

// Holds some slots of a rig as a holder object holds the pictures below it: while its object is inactive they are
// put out of sight, and they come back as they were when it is active again, whoever dressed them. `alpha` fades them
// while it stays active, as a weapon put away in its holder.
class RigSlotHolder : public Component {
public:
    static void describe(Schema<RigSlotHolder>& schema);

    void on_enable() override { apply(); }
    void on_disable() override { apply(); }

    void set_alpha(float value);

    Ref<Rig> rig;
    std::vector<std::string> slots;
    float alpha = 1;

private:
    void apply();
};

}  // namespace razmgah
