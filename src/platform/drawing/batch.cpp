/*
 * Turns painted triangles and rectangles into draw calls. look_through sets the view and the
 * outermost clip and must come before any drawing; finish hands out the calls. Pieces that hide
 * what is behind them go to the opaque calls at the front of calls_, and each rectangle with such
 * pieces gets a new layer. The rest go in painting order to the blended calls and carry the depth
 * of the latest layer. Rectangles travel from cut_into_pieces to add_pieces through pieces_,
 * triangles from add_clipped through shape_; both lists are refilled for each shape.
 */
#include "platform/drawing/batch.hpp"

#include "platform/drawing/texture.hpp"

namespace razmgah {
namespace {

// Smooth pieces that are blended are worth a call of their own if they cover this share of the screen.
constexpr float large_share = 0.03F;
// Once this many are in use, smooth blended pieces join the textured ones rather than open another
// call.
constexpr std::size_t most_calls = 24;
// Patches that average fewer screen pixels cost more as triangles than they save.
constexpr float smallest_patch = 400;
constexpr int most_halvings = 2;
// They must stay apart in a depth buffer of 16 bits.
constexpr int most_layers = 30'000;

// Reduces a paint to factors for a texel's colour, brightness and alpha, with the paint's alpha
// multiplied in. A full flash leaves only by_alpha, which draws a white silhouette. A glow of 1
// brings the resulting alpha to 0, so that premultiplied blending adds the colour to what is
// there.
Vertex shading(const Paint& paint) {
    const float alpha = clamp01(paint.tint.a);
    const float flash = clamp01(paint.flash);
    const auto& [dark, light, strength] = paint.material;
    Vertex vertex{};
    std::size_t i = 0;
    for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
        const float tint = paint.tint.*channel * alpha * (1 - flash);
        vertex.by_color[i] = tint * (1 - strength);
        // With by_alpha below, this runs from `dark` at brightness 0 to `light` at full
        // brightness.
        vertex.by_brightness[i] = tint * strength * (light.*channel - dark.*channel);
        vertex.by_alpha[i++] = tint * strength * dark.*channel + flash * alpha;
    }
    vertex.by_color[3] = alpha * (1 - clamp01(paint.glow));
    return vertex;
}

// A convex polygon with its corners in order around the edge, which each cut preserves.
struct Polygon {
    // Each of the four cuts adds a corner to the triangle; rounding in a sliver can add more.
    std::array<TexturedPoint, 16> corners;
    std::size_t count = 0;

    // Keeps the side of the line `axis` = `limit` that `inward` (1 or -1) points to.
    Polygon cut(float Vec2::*axis, float limit, float inward) const {
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const TexturedPoint& from = corners[i];
            const TexturedPoint& to = corners[(i + 1) % count];
            const float from_depth = (from.position.*axis - limit) * inward;
            const float to_depth = (to.position.*axis - limit) * inward;
            if (from_depth >= 0) kept.corners[kept.count++] = from;
            // A corner on the line has depth 0 and counts as inside, so it needs no crossing
            // point. Between depths -1 and 3, t is -1 / -4 = 0.25.
            if (from_depth * to_depth >= 0) continue;
            const float t = from_depth / (from_depth - to_depth);
            kept.corners[kept.count++] = {mix(from.position, to.position, t), mix(from.uv, to.uv, t)};
        }
        return kept;
    }
};

// What the textured shader would make of a texel.
Texel shaded(const Texel& texel, const Vertex& by) {
    const float brightness = 0.3F * texel[0] + 0.59F * texel[1] + 0.11F * texel[2];
    // Each channel is linear in the texel, so shading the corners of a linear gradient and
    // interpolating gives the same as shading every pixel.
    Texel color{0, 0, 0, texel[3] * by.by_color[3]};
    for (std::size_t i = 0; i < 3; ++i) {
        color[i] = texel[i] * by.by_color[i] + brightness * by.by_brightness[i] + texel[3] * by.by_alpha[i];
    }
    return color;
}

bool covers(const Paint& paint) {
    // by_color[3] is then 1, so an opaque texel stays opaque.
    return paint.tint.a >= 1 && paint.glow <= 0;
}

float area_of(Vec2 size) {
    return std::abs(size.x * size.y);
}

// A picture stays at its size until it is drawn at half of it. `to_uv` starts from the screen's pixels.
Source source_for(Texture* texture, const Affine& to_uv) {
    if (!texture || !texture->baked()) return {texture};
    const Vec2 size{float(texture->width()), float(texture->height())};
    // Texels per screen pixel along the denser direction. 2 stays within the margin for rounding
    // and gives no halving, 3 gives one, and 5 gives two.
    const float texels = std::max(length(to_uv.x_axis * size), length(to_uv.y_axis * size));
    int halvings = 0;
    while (halvings < most_halvings && texels > 2.001F * float(1 << halvings)) ++halvings;
    return {texture, halvings};
}

// The counts must add up to the textured vertices of the call, because Atlas::provide_for walks
// through both together.
void note_run(DrawCall& call, const Source& source, std::size_t vertices) {
    if (call.runs.empty() || call.runs.back().source != source) call.runs.push_back({source});
    call.runs.back().vertices += vertices;
}

}  // namespace

void Batch::clear() {
    // The calls stay allocated for reuse. clips_ is left alone, since rectangle also clears in the
    // middle of a frame.
    for (DrawCall& call : calls_) {
        call.vertices.clear();
        call.runs.clear();
    }
    calls_in_use_ = first_blended;
    layer_ = 0;
}

void Batch::look_through(const Affine& to_screen, Vec2 screen_size) {
    // Screen pixels have y pointing down: (0, 0) goes to (-1, 1) and the opposite corner to (1,
    // -1).
    to_device_ = Affine{{2 / screen_size.x, 0}, {0, -2 / screen_size.y}, {-1, 1}} * to_screen;
    // One length stands for both directions, so the view has to scale them alike.
    pixel_scale_ = length(to_screen.y_axis);
    clips_.assign(1, to_screen.inverse().bounds({{}, screen_size}));
}

std::span<DrawCall> Batch::finish() {
    for (DrawCall& call : std::span(calls_).first(first_blended)) {
        // Puts the latest layers first, so that a depth test can reject what they cover. The runs
        // are reversed too, to stay matched with their vertices; a second finish without a clear
        // would undo both.
        std::ranges::reverse(call.vertices);
        std::ranges::reverse(call.runs);
    }
    return std::span(calls_).first(calls_in_use_);
}

void Batch::triangles(Texture* texture, std::span<const TexturedPoint> points, const Affine& place,
                      const Paint& paint) {
    if (paint.tint.a <= 0) return;
    shape_.clear();
    const auto placed = [&](std::size_t i) { return TexturedPoint{place.point(points[i].position), points[i].uv}; };
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) add_clipped({placed(i), placed(i + 1), placed(i + 2)});
    // Leaves before a call is opened for a shape that is wholly outside the clip.
    if (shape_.empty()) return;

    const TexturedPoint a = placed(0), b = placed(1), c = placed(2);
    // Maps (1, 0) and (0, 1) to two sides of the first triangle in pixels. Its inverse, followed
    // by the same sides in uv, gives uv per pixel; this one triangle decides the halvings for the
    // whole shape.
    const Affine on_screen{(b.position - a.position) * pixel_scale_, (c.position - a.position) * pixel_scale_};
    DrawCall& call = blended_call(true);
    note_run(call, source_for(texture, Affine{b.uv - a.uv, c.uv - a.uv} * on_screen.inverse()), shape_.size());
    Vertex vertex = shading(paint);
    vertex.depth = depth();
    for (const TexturedPoint& point : shape_) {
        vertex.position = to_device_.point(point.position);
        vertex.uv = point.uv;
        call.vertices.push_back(vertex);
    }
}

void Batch::add_clipped(const std::array<TexturedPoint, 3>& triangle) {
    const Rect& clip = clips_.back();
    if (std::ranges::all_of(triangle, [&](const TexturedPoint& point) { return clip.contains(point.position); })) {
        shape_.insert(shape_.end(), triangle.begin(), triangle.end());
        return;
    }
    const Vec2 sum = triangle[0].position + triangle[1].position + triangle[2].position;
    // Cutting at an infinite or NaN corner would yield NaN corners, so such a triangle is dropped.
    if (!std::isfinite(sum.x + sum.y)) return;

    Polygon polygon{{triangle[0], triangle[1], triangle[2]}, 3};
    for (const auto axis : {&Vec2::x, &Vec2::y})
        polygon = polygon.cut(axis, clip.min.*axis, 1).cut(axis, clip.max.*axis, -1);
    // Fans out from corner 0: five corners give three triangles, and fewer than three give none.
    for (std::size_t i = 2; i < polygon.count; ++i) {
        shape_.insert(shape_.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
    }
}

void Batch::rectangle(Texture* texture, const Rect& area, const Rect& uv, const Affine& place, const Paint& paint) {
    const TexturedPoint from{place.point(area.min), texture ? uv.min : Vec2{0, 0}};
    const TexturedPoint to{place.point(area.max), texture ? uv.max : Vec2{1, 1}};
    const Vec2 pixels = (to.position - from.position) * pixel_scale_;
    const Vec2 uv_size = to.uv - from.uv;
    const bool upright = place.x_axis.y == 0 && place.y_axis.x == 0 && uv_size.x > 0 && uv_size.y > 0;
    // Turned or mirrored pictures take the general way. The test of the area also keeps zero,
    // infinite and NaN sizes away from the divisions below.
    if (!upright || !std::isnormal(area_of(pixels))) return Painter::rectangle(texture, area, uv, place, paint);

    const Source source = source_for(texture, {{uv_size.x / pixels.x, 0}, {0, uv_size.y / pixels.y}});
    const Patch whole{.uv = {from.uv, to.uv}, .opaque = !texture || texture->opaque(), .smooth = !texture};
    const Rect hidden = intersection(visible(), place.bounds(area));
    // How far the visible part falls short of two opposite corners of the screen. If that is under
    // a quarter of a pixel in all, nothing painted earlier can show, so it is thrown away.
    const float bare = (length(hidden.min - clips_.front().min) + length(hidden.max - clips_.front().max));
    if (whole.opaque && covers(paint) && bare * pixel_scale_ < 0.25F) clear();

    // Dividing by the uv area gives the pixels the whole picture would cover. At 200 by 200
    // pixels, 64 patches average 625 and are used; 128 average about 312 and are not.
    const bool by_patches = texture && source.halvings <= patch_halvings &&
                            area_of(pixels) / area_of(uv_size) > smallest_patch * float(texture->patches().size());
    cut_into_pieces(by_patches ? texture->patches() : std::span(&whole, 1), from, to);
    add_pieces(source, paint);
}

// Neighbouring pieces get exactly the same edge, so that no crack can open between them.
void Batch::cut_into_pieces(std::span<const Patch> patches, TexturedPoint from, TexturedPoint to) {
    const Rect clip = visible();
    const auto point_at = [&](Vec2 uv) {
        TexturedPoint point;
        for (const auto axis : {&Vec2::x, &Vec2::y}) {
            const float stretch = (to.position.*axis - from.position.*axis) / (to.uv.*axis - from.uv.*axis);
            // At the far edge the given position is used as it is, since the formula could miss it
            // by a rounding error and leave a gap to an adjoining rectangle.
            const float unclipped = uv.*axis == to.uv.*axis
                                        ? to.position.*axis
                                        : from.position.*axis + (uv.*axis - from.uv.*axis) * stretch;
            point.position.*axis = std::clamp(unclipped, clip.min.*axis, clip.max.*axis);
            // Moves the uv along with the clipped position: if 0..100 shows uv 0..1 and the clip
            // ends at 80, the uv becomes 1 - 20 / 100 = 0.8.
            point.uv.*axis = uv.*axis + (point.position.*axis - unclipped) / stretch;
        }
        return point;
    };
    pieces_.clear();
    for (const Patch& patch : patches) {
        const Rect uv = intersection(patch.uv, {from.uv, to.uv});
        if (area_of(uv.size()) == 0) continue;
        // Points to the patch without copying it, so the patches must live until add_pieces is
        // done.
        const Piece piece{&patch, point_at(uv.min), point_at(uv.max)};
        // Clamping collapses a piece outside the clip to no area, which drops it here.
        if (area_of(piece.to.position - piece.from.position) > 0) pieces_.push_back(piece);
    }
}

void Batch::add_pieces(const Source& source, const Paint& paint) {
    const bool may_hide = covers(paint) && layer_ < most_layers;
    const auto hides = [&](const Piece& piece) { return may_hide && piece.patch->opaque; };
    // Must come before depth() is read. One layer does for all the pieces, as they lie side by
    // side.
    if (std::ranges::any_of(pieces_, hides)) ++layer_;
    Vertex vertex = shading(paint);
    vertex.depth = depth();

    float blended_smooth = 0;
    for (const Piece& piece : pieces_) {
        if (piece.patch->smooth && !hides(piece)) blended_smooth += area_of(piece.to.position - piece.from.position);
    }
    const bool own_call = blended_smooth > large_share * area_of(clips_.front().size()) && calls_in_use_ < most_calls;

    // Two passes keep the pieces of each kind together, so that a rectangle adds at most two
    // blended calls.
    for (const bool textured : {false, true}) {
        for (const Piece& piece : pieces_) {
            // A smooth piece goes without texture if it hides what is behind it or has a call of
            // its own; all others wait for the textured pass.
            if (textured == (piece.patch->smooth && (own_call || hides(piece)))) continue;
            DrawCall& call = hides(piece) ? calls_[textured ? opaque_textured : opaque_smooth] : blended_call(textured);
            add_piece(call, piece, vertex, textured);
            // Six, because add_piece writes two triangles.
            if (textured) note_run(call, source, 6);
        }
    }
}

void Batch::add_piece(DrawCall& call, const Piece& piece, Vertex vertex, bool textured) const {
    const auto corner = [&](const TexturedPoint& x, const TexturedPoint& y) {
        Vertex result = vertex;
        result.position = to_device_.point({x.position.x, y.position.y});
        result.uv = {x.uv.x, y.uv.y};
        // Without a texture the finished colour itself travels in by_color.
        if (!textured) result.by_color = shaded(piece.patch->gradient.at(result.uv), vertex);
        return result;
    };
    const Vertex first = corner(piece.from, piece.from);
    const Vertex opposite = corner(piece.to, piece.to);
    call.vertices.insert(call.vertices.end(), {first, corner(piece.to, piece.from), opposite, first, opposite,
                                               corner(piece.from, piece.to)});
}

DrawCall& Batch::blended_call(bool textured) {
    if (calls_in_use_ == first_blended || calls_[calls_in_use_ - 1].textured() != textured) ++calls_in_use_;
    // Calls kept by clear() are used again first. Adding one may move the others, so a reference
    // from an earlier call must not be used after this.
    if (calls_in_use_ > calls_.size()) calls_.emplace_back();
    return calls_[calls_in_use_ - 1];
}

float Batch::depth() const {
    // A later layer gets a smaller depth: layer 0 lies just below 1, layer 30,000 at about -0.83.
    // Dividing by a power of two is exact here, so neighbouring layers never round to the same
    // depth.
    return 1 - float(layer_ + 1) / (1 << 14);
}

}  // namespace razmgah
