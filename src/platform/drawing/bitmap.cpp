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
    const std::uint32_t half_difference = ((a ^ b) & 0xFEFEFEFE) >> 1;
    return std::bit_cast<Pixel>(round_up ? (a | b) - half_difference : (a & b) + half_difference);
}

}  // namespace

Bitmap framed(const Bitmap& image, int margin, int width, int height) {
    Bitmap larger(width, height);
    for (int y = 0; y < height; ++y) {
        const Pixel* from = &image.at(0, std::clamp(y - margin, 0, image.height - 1));
        Pixel* to = std::copy_n(from, image.width, std::fill_n(&larger.at(0, y), margin, *from));
        std::fill_n(to, width - margin - image.width, from[image.width - 1]);
    }
    return larger;
}

Bitmap halved(const Bitmap& image) {
    Bitmap half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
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
    const auto run_starts = [end](const Pixel* at) { return end - at > 2 && at[0] == at[1] && at[0] == at[2]; };
    for (const Pixel* first = image.pixels.data(); first != end;) {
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
    if (!take(bytes, &width) || !take(bytes, &height)) return std::nullopt;
    if (std::min(width, height) < 1 || std::max(width, height) > largest_side) return std::nullopt;

    Bitmap image(width, height);
    for (std::size_t done = 0; done < image.pixels.size();) {
        int count = 0;
        if (!take(bytes, &count) || count == 0) return std::nullopt;
        const auto length = std::size_t(std::abs(std::int64_t(count)));
        Pixel* first = &image.pixels[done];
        if (length > image.pixels.size() - done || !take(bytes, first, count < 0 ? 1 : length)) return std::nullopt;
        if (count < 0) std::fill_n(first + 1, length - 1, *first);
        done += length;
    }
    return image;
}

}  // namespace razmgah
