// The one texture that everything is drawn from. It takes in each picture when that is first seen, at the size at
// which it is seen, and starts afresh when it is full. It needs no graphics card itself.
#pragma once

#include <functional>
#include <span>
#include <unordered_map>

#include "platform/drawing/draw_call.hpp"
#include "platform/drawing/texture.hpp"

namespace razmgah {

class Atlas {
public:
    struct Size {
        int width = 0;
        int height = 0;

        friend bool operator==(Size, Size) = default;
    };
    // Replaces the texture by a blank one.
    using Allocate = std::function<void(Size size)>;
    // Writes an image with its top left corner at x, y.
    using Upload = std::function<void(const Bitmap& image, int x, int y)>;

    // It begins small, since a driver takes long to hand over the full size.
    Atlas(Size first, Size full, Allocate allocate, Upload upload);

    // Takes in what a frame's calls need, and points their uv into the atlas.
    void provide_for(std::span<DrawCall> calls);
    // Forgets everything and takes its full size.
    void start_afresh();

private:
    struct Spot {
        int x = 0;
        int y = 0;
        std::optional<unsigned> revision;  // of what has been written there
    };

    void clear();
    Source held_as(Source source);
    bool find_spots(std::span<const DrawCall> calls);
    std::optional<Spot> take_room(int width, int height);
    Rect uv_of(const Source& source);

    Size size_;
    Size full_size_;
    Allocate allocate_;
    Upload upload_;
    Texture white_{1, 1};
    std::vector<int> filled_;  // how far down each strip of columns is taken
    std::unordered_map<std::uint64_t, Spot> spots_;
    int coarseness_ = 0;  // further halvings for everything, since a single frame wanted more than fits
};

}  // namespace razmgah
