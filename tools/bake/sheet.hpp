// An SVG sheet, and the pictures cut out of it. docs/content/drawing.md describes the files.
#pragma once

#include <optional>

#include "platform/core/math.hpp"
#include "platform/core/names.hpp"
#include "platform/drawing/bitmap.hpp"

namespace razmgah {

// One sprite of a sheet, with all that it takes to draw it alone.
struct Drawing {
    std::string id;
    std::string place;  // file, line and sprite, for complaints
    std::string markup;
    float scale = 1;
    std::optional<Rect> box;
    std::optional<Rect> slice;  // min holds the left and top borders, max the right and bottom
};

struct Picture {
    Bitmap image;
    Rect bounds;
};

bool is_motif_file(const std::string& path);
// The motif files that a sheet in `folder` sees, the nearest first.
Names motif_files(const std::string& folder);

// These throw ContentError.
std::vector<Drawing> read_sheet(const std::string& path);
Picture rasterize(const Drawing& drawing);

}  // namespace razmgah
