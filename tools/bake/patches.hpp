// Finds the parts of a picture that are clear, opaque or smooth, so that the game can draw them more cheaply.
#pragma once

#include "platform/drawing/bitmap.hpp"
#include "platform/drawing/patch.hpp"

namespace razmgah {

// `scale` is in texels to a pixel of the drawing.
std::vector<Patch> find_patches(const Bitmap& image, float scale);

}  // namespace razmgah
