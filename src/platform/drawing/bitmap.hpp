// Pixels in memory, and the form in which baked pictures are stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace razmgah {

// The alpha is multiplied in.
struct Pixel {
    std::uint8_t r, g, b, a;

    friend bool operator==(Pixel, Pixel) = default;
};

// Rows run from top to bottom.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * std::size_t(rows)) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// The image at `margin`, `margin` of a larger one, whose other pixels repeat its edge.
Bitmap framed(const Bitmap& image, int margin, int width, int height);
// Each pixel is the mean of four.
Bitmap halved(const Bitmap& image);

// Run-length coding: flat vector art shrinks well under it, and it unpacks many times faster than a PNG.
std::string pack_bitmap(const Bitmap& image);
// Nothing for damaged bytes.
std::optional<Bitmap> unpack_bitmap(std::string_view bytes);
// The same as `framed` makes it of the image that the bytes hold, which must be `width` by `height`; but written once,
// into the larger image straight away.
std::optional<Bitmap> unpack_framed(std::string_view bytes, int width, int height, int margin, int framed_width,
                                    int framed_height);

}  // namespace razmgah
