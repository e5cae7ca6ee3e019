// Turns what is painted in a frame into a few draw calls that touch few pixels. It needs no graphics card itself.
//
// Without a graphics card, a frame costs what it reads from textures. So an upright picture is drawn patch by patch:
// its clear parts are left out, its smooth parts need no texture, and its opaque parts are drawn first, from front to
// back, so that the depth test spares whatever lies beneath them.
#pragma once

#include "platform/drawing/draw_call.hpp"
#include "platform/drawing/painter.hpp"
#include "platform/drawing/patch.hpp"

namespace razmgah {

class Batch final : public Painter {
public:
    // Forgets what has been painted.
    void clear();
    // Starts on another space. `to_screen` gives pixels from the top left, and must not turn anything.
    void look_through(const Affine& to_screen, Vec2 screen_size);
    // The calls in the order of drawing; some may be empty. Clear the batch before painting again.
    std::span<DrawCall> finish();

    void triangles(Texture* texture, std::span<const TexturedPoint> points, const Affine& place,
                   const Paint& paint) override;
    void rectangle(Texture* texture, const Rect& area, const Rect& uv, const Affine& place,
                   const Paint& paint) override;
    void push_clip(const Rect& area) override { clips_.push_back(intersection(visible(), area)); }
    void pop_clip() override { clips_.pop_back(); }
    Rect visible() const override { return clips_.back(); }
    float pixel_scale() const override { return pixel_scale_; }

private:
    // The part of a patch that is in sight.
    struct Piece {
        const Patch* patch;
        TexturedPoint from;
        TexturedPoint to;
    };

    // The calls for what is opaque come before the blended ones.
    enum : std::size_t { opaque_smooth, opaque_textured, first_blended };

    void add_clipped(const std::array<TexturedPoint, 3>& triangle);
    void cut_into_pieces(std::span<const Patch> patches, TexturedPoint from, TexturedPoint to);
    void add_pieces(const Source& source, const Paint& paint);
    void add_piece(DrawCall& call, const Piece& piece, Vertex vertex, bool textured) const;
    DrawCall& blended_call(bool textured);
    float depth() const;

    Affine to_device_;
    float pixel_scale_ = 1;
    std::vector<Rect> clips_;
    std::vector<TexturedPoint> shape_;            // what is being painted, placed and clipped
    std::vector<Piece> pieces_;                   // the same for an upright rectangle
    std::vector<DrawCall> calls_{first_blended};  // kept from frame to frame for their memory
    std::size_t calls_in_use_ = first_blended;
    int layer_ = 0;  // rises with everything opaque
};

}  // namespace razmgah
