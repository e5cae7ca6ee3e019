#include "platform/drawing/texture.hpp"

#include <algorithm>
#include <atomic>
#include <utility>

namespace razmgah {

Texture::Texture(std::string file) : file_(std::move(file)) {}

Texture::Texture(int width, int height) : image_(width, height) {}

std::uint64_t Texture::next_id() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

void Texture::write_coverage(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint8_t value = coverage[row * pitch + column];
            image_.at(x + column, y + row) = {value, value, value, value};
        }
    }
    changed_ = {changed_.first == changed_.end ? y : std::min(changed_.first, y), std::max(changed_.end, y + height)};
}

void Texture::clear() {
    std::ranges::fill(image_.pixels, Pixel{});
    changed_ = {0, image_.height};
}

Texture::Rows Texture::take_changes() {
    return std::exchange(changed_, {});
}

}  // namespace razmgah
