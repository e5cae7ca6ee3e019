/*
 * Packs the pictures of a frame into one texture and rewrites the uv of the vertices to match.
 * provide_for looks for all the spots of a frame before it uploads or writes any uv, since
 * starting over voids the spots given out before. Spots last from frame to frame until a frame
 * does not fit; then the atlas is cleared, next brought to full size, and at last filled with ever
 * coarser pictures. Room is tracked as one depth per strip of columns, so a single spot can't be
 * given back.
 */
#include "platform/drawing/atlas.hpp"

#include <utility>

namespace razmgah {
namespace {

constexpr int strip_width = 8;
constexpr int most_coarseness = 5;

std::uint64_t key_of(const Source& source) {
    // The low four bits hold the halvings: Batch asks for at most 2 and coarseness_ adds at most
    // 5.
    return source.texture->id() << 4 | unsigned(source.halvings);
}

// With one more texel at either end that repeats the edge, so that filtering picks up no neighbour.
int held_length(int texels, int halvings) {
    // The halved length is rounded up: 101 texels at 2 halvings give 26 + 2 = 28.
    return ((texels - 1) >> halvings) + 3;
}

int held_width(const Source& source) {
    return held_length(source.texture->width(), source.halvings);
}

int held_height(const Source& source) {
    return held_length(source.texture->height(), source.halvings);
}

Bitmap held_image(const Source& source) {
    const int step = 1 << source.halvings;
    // The frame starts out `step` texels wide, so that one texel of it is left after the halvings.
    Bitmap image = source.texture->framed_image(step, held_width(source) * step, held_height(source) * step);
    for (int i = 0; i < source.halvings; ++i) image = halved(image);
    return image;
}

}  // namespace

Atlas::Atlas(Size first, Size full, Allocate allocate, Upload upload)
    : size_(first), full_size_(full), allocate_(std::move(allocate)), upload_(std::move(upload)) {
    const std::uint8_t opaque = 255;
    white_.write_coverage(0, 0, 1, 1, &opaque, 1);
    allocate_(size_);
    clear();
}

void Atlas::start_afresh() {
    // Allocates only if the atlas is not yet at full size.
    if (std::exchange(size_, full_size_) != full_size_) allocate_(size_);
    clear();
}

void Atlas::clear() {
    spots_.clear();
    // Depends on size_, so a change of size has to come first.
    filled_.assign(std::size_t(size_.width / strip_width), 0);
    coarseness_ = 0;
}

void Atlas::provide_for(std::span<DrawCall> calls) {
    if (!find_spots(calls)) clear();
    // find_spots stands before the limit so that the last coarseness is tried too. Attempt 0
    // brings the full size, attempts 1 to 5 the halvings.
    for (int attempt = 0; !find_spots(calls) && attempt <= most_coarseness; ++attempt) {
        start_afresh();
        coarseness_ = attempt;
    }
    for (DrawCall& call : calls) {
        std::span vertices(call.vertices);
        for (const auto& [source, count] : call.runs) {
            const Rect uv = uv_of(held_as(source));
            // Replaces the uv in place, so a frame's calls may pass through here only once.
            for (Vertex& vertex : vertices.first(count)) vertex.uv = uv.min + vertex.uv * uv.size();
            vertices = vertices.subspan(count);
        }
    }
}

Source Atlas::held_as(Source source) {
    return {source.texture ? source.texture : &white_, source.halvings + coarseness_};
}

bool Atlas::find_spots(std::span<const DrawCall> calls) {
    std::vector<Source> missing;
    for (const DrawCall& call : calls) {
        for (const DrawCall::Run& run : call.runs) {
            if (const Source source = held_as(run.source); !spots_.contains(key_of(source))) missing.push_back(source);
        }
    }
    // The widest come first, or they would roof over the gaps between the others.
    std::ranges::stable_sort(missing, std::greater(), held_width);
    for (const Source& source : missing) {
        if (spots_.contains(key_of(source))) continue;
        const auto spot = take_room(held_width(source), held_height(source));
        // Spots taken so far stay taken; provide_for clears them before the next try.
        if (!spot) return false;
        spots_[key_of(source)] = *spot;
    }
    return true;
}

// Takes the highest spot that is free.
std::optional<Atlas::Spot> Atlas::take_room(int width, int height) {
    const int strips = (width + strip_width - 1) / strip_width;
    Spot best{.y = size_.height};
    for (int first = 0; first + strips <= std::ssize(filled_); ++first) {
        const auto deepest = std::max_element(filled_.begin() + first, filled_.begin() + first + strips);
        // With depths 30, 0, 0, 40 and two strips wanted, this takes depth 30 at strip 0, then 0
        // at strip 1, and the jump below ends the search.
        if (*deepest < best.y) best = {first * strip_width, *deepest};
        first = int(deepest - filled_.begin());  // no spot that includes that strip can be better
    }
    if (best.y + height > size_.height) return std::nullopt;
    std::fill_n(filled_.begin() + best.x / strip_width, strips, best.y + height);
    return best;
}

Rect Atlas::uv_of(const Source& source) {
    const auto found = spots_.find(key_of(source));
    if (found == spots_.end()) return {};
    Spot& spot = found->second;
    const Texture& texture = *source.texture;
    // A new spot has no revision, which differs from every number, so its first use writes it.
    if (spot.revision != texture.revision()) upload_(held_image(source), spot.x, spot.y);
    spot.revision = texture.revision();

    const Vec2 corner{float(spot.x + 1), float(spot.y + 1)};
    // Not rounded up as the held size is: 101 texels at 2 halvings span 25.25, so the uv keeps its
    // proportions.
    const Vec2 size = Vec2{float(texture.width()), float(texture.height())} / float(1 << source.halvings);
    const Vec2 texel{1 / float(size_.width), 1 / float(size_.height)};
    return {corner * texel, (corner + size) * texel};
}

}  // namespace razmgah
