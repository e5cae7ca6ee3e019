// A strip of cloth hung from a slot of a rig, such as a cape: a few segments that trail behind the figure as it runs,
// rise as it falls and stir gently while it stands. Its picture is stretched along the strip and recoloured by its
// material, so that one drawing of a cloth serves every dye.
#pragma once

#include <vector>

#include "platform/animation/rig.hpp"
#include "platform/drawing/drawable.hpp"
#include "platform/scene/ref.hpp"

namespace razmgah {

class ClothStrip final : public Drawable {
public:
    static void describe(Schema<ClothStrip>& schema);

    void on_enable() override { placed_ = false; }
    void update() override;
    void draw(Painter& painter, const Affine& place) override;

    // The two edges of the strip, from the anchor down, in this object's pixels (y down): for each of the
    // `segments` + 1 rows its left then its right point, with the picture's coordinates. Empty without a rig.
    std::vector<TexturedPoint> edges();

    Ref<Rig> rig;
    std::string anchor;  // the slot whose joint the cloth hangs from, along its bone
    Sprite sprite;
    Material material;
    Color color;
    int segments = 4;
    // In the rig's pixels.
    float length = 80;
    float top_width = 22;
    float bottom_width = 30;
    // In degrees towards the back: for each unit a second of running and of falling, at most, and of the idle stir.
    float trail = 3.5F;
    float lift = 2;
    float most = 60;
    float stir = 4;

private:
    Vec2 last_anchor_;  // in the world
    Vec2 velocity_;     // smoothed, in the world
    float bend_ = 0;    // smoothed, degrees
    bool placed_ = false;
};

}  // namespace razmgah
