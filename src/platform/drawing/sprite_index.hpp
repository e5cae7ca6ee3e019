// What tools/bake leaves for each folder of art: an index, and the file of pictures that it points into.
#pragma once

#include <string>

#include "platform/core/math.hpp"

namespace razmgah {

inline constexpr std::string_view sprite_index_extension = ".sprites";

// Where a picture lies in its file: first its patches, then its packed bitmap.
struct StoredPicture {
    int width = 0;
    int height = 0;
    int offset = 0;
    int patch_count = 0;
    int bitmap_bytes = 0;
};

// An index is a line that says what it was baked from, and then for each sprite a line with its name and the bytes of
// one of these.
struct SpriteEntry {
    StoredPicture picture;
    Rect bounds;
    Vec2 border_min;
    Vec2 border_max;
};

inline std::string pictures_file(const std::string& index_file) {
    return index_file + ".pictures";
}

}  // namespace razmgah
