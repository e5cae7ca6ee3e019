/*
 * A texture is either baked, with its patches and pixels in a file, or an image in memory; an
 * empty file name tells them apart. Patches are read once, on first use, and kept, while baked
 * pixels are unpacked afresh for each request. Writes to memory raise the revision, by which a
 * holder of a copy can tell that it is stale.
 */
#include "platform/drawing/texture.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <utility>

#include "platform/core/log.hpp"

namespace razmgah {
namespace {

const Patch whole_picture{.uv = {{0, 0}, {1, 1}}};

// A file that is absent or ends before `count` bytes gives false.
bool read_part(const std::string& path, std::size_t offset, void* bytes, std::size_t count) {
    std::ifstream file(path, std::ios::binary);
    return bool(file.seekg(std::streamoff(offset)).read(static_cast<char*>(bytes), std::streamsize(count)));
}

}  // namespace

Texture::Texture(std::string file, const StoredPicture& stored) : file_(std::move(file)), stored_(stored) {}

Texture::Texture(int width, int height)
    : stored_{width, height}, image_(width, height), patches_(std::vector{whole_picture}) {}

std::uint64_t Texture::next_id() {
    // Atomic, so textures made on different threads still get different numbers. The first is 1.
    static std::atomic<std::uint64_t> last;
    return ++last;
}

void Texture::write_coverage(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint8_t value = coverage[row * pitch + column];
            // The alpha is multiplied in, so white at opacity 128 is 128 in all four channels.
            image_.at(x + column, y + row) = {value, value, value, value};
        }
    }
    ++revision_;
}

void Texture::clear() {
    std::ranges::fill(image_.pixels, Pixel{});
    ++revision_;
}

Bitmap Texture::image() const {
    return baked() ? framed_image(0, width(), height()) : image_;
}

Bitmap Texture::framed_image(int margin, int framed_width, int framed_height) const {
    if (!baked()) return framed(image_, margin, framed_width, framed_height);
    std::string bytes(std::size_t(stored_.bitmap_bytes), '\0');
    // The packed bitmap follows the patches, so their bytes are skipped.
    if (read_part(file_, std::size_t(stored_.offset) + patch_bytes(), bytes.data(), bytes.size())) {
        auto image = unpack_framed(bytes, width(), height(), margin, framed_width, framed_height);
        if (image) return std::move(*image);
    }
    log_warning("{} is missing or damaged; build again", file_);
    return {framed_width, framed_height};
}

std::span<const Patch> Texture::patches() {
    if (!patches_) read_patches();
    return *patches_;
}

bool Texture::opaque() {
    if (!patches_) read_patches();
    return opaque_;
}

void Texture::read_patches() {
    patches_.emplace(std::size_t(stored_.patch_count));
    // The bytes go straight into the vector, so the layout of Patch is also the file's format. If
    // reading fails, one patch that is not opaque covers the picture.
    if (!read_part(file_, std::size_t(stored_.offset), patches_->data(), patch_bytes())) patches_ = {whole_picture};

    // Rounding undoes the error of the fractions, so that the areas add up to exactly the pixel
    // count. Overlapping patches would be counted twice; the sum relies on their lying apart.
    const auto texels = [](float share, int side) { return std::lround(share * float(side)); };
    long covered = 0;
    for (const Patch& patch : *patches_) {
        if (patch.opaque) covered += texels(patch.uv.size().x, width()) * texels(patch.uv.size().y, height());
    }
    opaque_ = covered == long(width()) * height();
}

}  // namespace razmgah
