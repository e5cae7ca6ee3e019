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
    // Writes an image with its top left corner at x, y.
    using Upload = std::function<void(const Bitmap& image, int x, int y)>;

    Atlas(int width, int height, Upload upload);

    // Takes in what a frame's calls need, and points their uv into the atlas.
    void provide_for(std::span<DrawCall> calls);
    void clear();

private:
    struct Spot {
        int x = 0;
        int y = 0;
        std::optional<unsigned> revision;  // of what has been written there
    };

    Source held_as(Source source);
    bool find_spots(std::span<const DrawCall> calls);
    std::optional<Spot> take_room(int width, int height);
    Rect uv_of(const Source& source);

    int width_;
    int height_;
    Upload upload_;
    Texture white_{1, 1};
    std::vector<int> filled_;  // how far down each strip of columns is taken
    std::unordered_map<std::uint64_t, Spot> spots_;
    int coarseness_ = 0;  // further halvings for everything, since a single frame wanted more than fits
};

}  // namespace razmgah
