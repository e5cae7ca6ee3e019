// Turns SVG sheets into atlases. Both throw ContentError for a faulty sheet.
#pragma once

#include <string>

namespace razmgah {

// Bakes each folder whose sheets or motifs have changed, and removes what no folder gives any more.
void bake_art(const std::string& art_folder, const std::string& output_folder);

// Draws a sheet's sprites side by side, with their names, sizes and pivots.
void preview_sheet(const std::string& sheet, const std::string& png);

}  // namespace razmgah
