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

    // The Animator's side. The pose is only worked out when it is looked at.
    void play(std::shared_ptr<const Clip> clip, float fade);
    void advance_to(float clip_time, float elapsed);

    const Skeleton* skeleton = nullptr;
    Skin skin;
    Color color;        // tints the whole figure
    Material material;  // for the slots that have none of their own
    float flash = 0;

private:
    std::vector<Slot>& slots();
    void work_out_pose();

    std::vector<Slot> slots_;
    std::shared_ptr<const Clip> clip_;
    float time_ = 0;
    float fade_ = 0;
    float fade_left_ = 0;
    Pose pose_, previous_pose_;
    std::vector<Affine> bones_;
};

}  // namespace razmgah
