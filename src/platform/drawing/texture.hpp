// A picture that can be drawn from. It holds nothing of the graphics card: the renderer keeps its own copies.
#pragma once

#include "platform/drawing/bitmap.hpp"

namespace razmgah {

class Texture {
public:
    // An atlas page; the file is read when it is first drawn.
    explicit Texture(std::string file);
    // A transparent image in memory, to be written to at any time, even in the middle of a frame.
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Writes white with the given opacities, one byte a pixel and `pitch` bytes a row. The area must lie inside.
    void write_coverage(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch);
    void clear();

    // Empty for an atlas page.
    const Bitmap& image() const { return image_; }

    // The renderer's side.
    struct Rows {
        int first = 0;
        int end = 0;
    };
    // Never the same for two textures, as an address may be.
    std::uint64_t id() const { return id_; }
    const std::string& file() const { return file_; }
    // The rows written since the last call.
    Rows take_changes();

private:
    static std::uint64_t next_id();

    std::uint64_t id_ = next_id();
    std::string file_;
    Bitmap image_;
    Rows changed_;
};

}  // namespace razmgah
