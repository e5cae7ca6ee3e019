/*
 * Resizes bitmaps and turns them into run-length coded bytes and back. pack_bitmap writes both
 * sizes and then blocks through put; the two unpack functions read the same layout through take,
 * so a change to one side needs the same change to the other. unpack_bitmap only reads the sizes
 * and hands over to unpack_framed with no margin, which makes that the one place where stored
 * bytes are checked and decoded. Sizes, counts and pixels are copied as they lie in memory, in the
 * machine's own byte order.
 */
#include "platform/drawing/bitmap.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

// After the width and the height come blocks, each a count and its pixels. A negative count repeats one pixel.
namespace razmgah {
namespace {

constexpr int largest_side = 8192;

template <class T>
void put(std::string& bytes, const T* values, std::size_t count = 1) {
    bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

// On a shortage neither the view nor the values change; otherwise the view moves past what was
// read, so that calls in a row read one field after another.
template <class T>
bool take(std::string_view& bytes, T* values, std::size_t count = 1) {
    if (bytes.size() < count * sizeof(T)) return false;
    std::memcpy(values, bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
    return true;
}

// Works on all four channels at once, and rounds up or down so that two means in a row don't drift.
Pixel mean(Pixel first, Pixel second, bool round_up) {
    const auto a = std::bit_cast<std::uint32_t>(first);
    const auto b = std::bit_cast<std::uint32_t>(second);
    // Clearing the lowest bit of each byte keeps the shift from spilling into the next channel.
    // For 5 and 8 the half difference is 6, which gives 13 - 6 = 7 rounded up and 0 + 6 = 6
    // rounded down.
    const std::uint32_t half_difference = ((a ^ b) & 0xFEFEFEFE) >> 1;
    return std::bit_cast<Pixel>(round_up ? (a | b) - half_difference : (a & b) + half_difference);
}

}  // namespace

Bitmap framed(const Bitmap& image, int margin, int width, int height) {
    Bitmap larger(width, height);
    for (int y = 0; y < height; ++y) {
        const Pixel* from = &image.at(0, std::clamp(y - margin, 0, image.height - 1));
        // Each fill or copy returns where it stopped, so left margin, image row and right margin
        // follow without a gap.
        Pixel* to = std::copy_n(from, image.width, std::fill_n(&larger.at(0, y), margin, *from));
        std::fill_n(to, width - margin - image.width, from[image.width - 1]);
    }
    return larger;
}

Bitmap halved(const Bitmap& image) {
    Bitmap half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    // A side of one pixel has no neighbour, so a step of 0 reads the same pixel twice. With an odd
    // side above one, the last column or row is left out: 5 becomes 2.
    const int right = image.width > 1 ? 1 : 0;
    const int down = image.height > 1 ? image.width : 0;
    for (int y = 0; y < half.height; ++y) {
        const Pixel* from = &image.at(0, 2 * y);
        for (Pixel& pixel : std::span(&half.at(0, y), std::size_t(half.width))) {
            pixel = mean(mean(from[0], from[right], true), mean(from[down], from[down + right], true), false);
            from += 1 + right;
        }
    }
    return half;
}

std::string pack_bitmap(const Bitmap& image) {
    std::string bytes;
    put(bytes, &image.width);
    put(bytes, &image.height);
    const Pixel* const end = image.pixels.data() + image.pixels.size();
    // Two equal pixels don't count as a run: a block of their own would take a count and a pixel,
    // no less than the two pixels themselves.
    const auto run_starts = [end](const Pixel* at) { return end - at > 2 && at[0] == at[1] && at[0] == at[2]; };
    for (const Pixel* first = image.pixels.data(); first != end;) {
        // A A A B C C becomes -3 A and then 3 B C C.
        const bool repeats = run_starts(first);
        const Pixel* last = first + 1;
        while (last != end && (repeats ? *last == *first : !run_starts(last))) ++last;
        const int count = int(repeats ? first - last : last - first);
        put(bytes, &count);
        put(bytes, first, repeats ? 1 : std::size_t(count));
        first = last;
    }
    return bytes;
}

std::optional<Bitmap> unpack_bitmap(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Reads from a copy, because unpack_framed expects the sizes still in front.
    std::string_view header = bytes;
    if (!take(header, &width) || !take(header, &height)) return std::nullopt;
    return unpack_framed(bytes, width, height, 0, width, height);
}

std::optional<Bitmap> unpack_framed(std::string_view bytes, int width, int height, int margin, int framed_width,
                                    int framed_height) {
    int stored_width = 0;
    int stored_height = 0;
    if (!take(bytes, &stored_width) || !take(bytes, &stored_height)) return std::nullopt;
    if (stored_width != width || stored_height != height) return std::nullopt;
    if (std::min(width, height) < 1 || std::max(width, height) > largest_side) return std::nullopt;
    if (margin < 0 || framed_width < margin + width || framed_height < margin + height) return std::nullopt;

    Bitmap image(framed_width, framed_height);
    const std::size_t total = std::size_t(width) * std::size_t(height);
    for (std::size_t done = 0; done < total;) {
        int count = 0;
        if (!take(bytes, &count) || count == 0) return std::nullopt;
        // Widened first, since the lowest int has no positive counterpart.
        const auto length = std::size_t(std::abs(std::int64_t(count)));
        Pixel repeated{};
        // done never exceeds total, so this subtraction can't wrap, and no block can write past
        // the image.
        if (length > total - done || (count < 0 && !take(bytes, &repeated))) return std::nullopt;
        // A block may run on from one row to the next.
        for (const std::size_t end = done + length; done < end;) {
            const auto x = int(done % std::size_t(width));
            const auto y = int(done / std::size_t(width));
            // With rows of 4, a block of 6 that starts at pixel 2 is written as 2 and then 4.
            const std::size_t part = std::min(end - done, std::size_t(width - x));
            Pixel* first = &image.at(margin + x, margin + y);
            if (count < 0) {
                std::fill_n(first, part, repeated);
            } else if (!take(bytes, first, part)) {
                return std::nullopt;
            }
            done += part;
        }
    }

    for (int y = margin; y < margin + height; ++y) {
        Pixel* row = &image.at(0, y);
        std::fill_n(row, margin, row[margin]);
        std::fill(row + margin + width, row + framed_width, row[margin + width - 1]);
    }
    // Comes after the sides are filled, so whole rows can be copied and the corners repeat the
    // image's corner pixels.
    for (int y = 0; y < framed_height; ++y) {
        const int from = std::clamp(y, margin, margin + height - 1);
        if (from != y) std::copy_n(&image.at(0, from), framed_width, &image.at(0, y));
    }
    return image;
}

}  // namespace razmgah
