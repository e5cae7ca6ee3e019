// A picture that can be drawn from. It holds nothing of the graphics card: the renderer keeps its own copies.
#pragma once

#include <span>

#include "platform/drawing/bitmap.hpp"
#include "platform/drawing/patch.hpp"
#include "platform/drawing/sprite_index.hpp"

namespace razmgah {

class Texture {
public:
    // A baked picture; the file is read when it is first drawn.
    Texture(std::string file, const StoredPicture& stored);
    // A transparent image in memory, to be written to at any time, even in the middle of a frame.
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Writes white with the given opacities, one byte a pixel and `pitch` bytes a row. The area must lie inside.
    void write_coverage(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch);
    void clear();

    int width() const { return stored_.width; }
    int height() const { return stored_.height; }
    bool baked() const { return !file_.empty(); }
    // A baked picture is read anew each time, and is transparent if its file is damaged.
    Bitmap image() const;
    // The image as `framed` gives it.
    Bitmap framed_image(int margin, int framed_width, int framed_height) const;
    // An image in memory is one patch.
    std::span<const Patch> patches();
    bool opaque();

    // Never the same for two textures, as an address may be.
    std::uint64_t id() const { return id_; }
    // Changes with every write.
    unsigned revision() const { return revision_; }

private:
    static std::uint64_t next_id();
    std::size_t patch_bytes() const { return std::size_t(stored_.patch_count) * sizeof(Patch); }
    void read_patches();

    std::uint64_t id_ = next_id();
    unsigned revision_ = 0;
    std::string file_;
    StoredPicture stored_;
    Bitmap image_;
    std::optional<std::vector<Patch>> patches_;
    bool opaque_ = false;
};

}  // namespace razmgah
