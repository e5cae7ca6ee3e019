/*
 * Shapes lines of text with raqm and renders single glyphs with FreeType, both from the same
 * faces, so that the glyph ids from `shape` can be passed to `image` with the same weight. Shapes
 * are measured at one master size and given in ems, while images are scaled to the size of the
 * look and kept in the atlas. The faces are opened when first needed, so a font file that cannot
 * be read throws from `shape` or `image`, not from the constructor.
 */
#include "platform/text/fonts.hpp"

#include <array>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <raqm.h>

namespace razmgah {
namespace {

constexpr std::array face_files{"Vazirmatn-Bold.ttf", "Vazirmatn-Black.ttf"};  // by FontWeight

// Faces stay at this one size, unhinted, so that a text has the same shape at every size on screen.
constexpr int master_size = 1024;
constexpr FT_Int32 load_flags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr int subpixels = 64;       // FreeType's lengths are 26.6 fixed point
constexpr FT_Fixed unit = 0x10000;  // and its factors 16.16
constexpr int outline_steps = 4;    // outlines are rounded to quarter texels

// One em is 1024 * 64 = 65536 of FreeType's units, so an advance of 32768 gives 0.5.
float to_ems(int length) {
    return float(length) / (master_size * subpixels);
}

// FreeType's operations replace the glyph in place.
struct OwnedGlyph {
    OwnedGlyph() = default;
    OwnedGlyph(const OwnedGlyph&) = delete;
    OwnedGlyph& operator=(const OwnedGlyph&) = delete;
    ~OwnedGlyph() { FT_Done_Glyph(glyph); }

    FT_Glyph glyph = nullptr;
};

// Swaps the glyph for its outer border, grown by `radius` in 26.6 texels. If the stroker fails,
// the glyph keeps its shape.
void thicken(FT_Glyph& glyph, FT_Pos radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph thick = glyph;
    if (FT_Glyph_StrokeBorder(&thick, stroker, /*inside=*/0, /*destroy=*/1) == 0) glyph = thick;
    FT_Stroker_Done(stroker);
}

// A glyph that cannot be rendered is left blank.
GlyphBitmap render(FT_Face face, unsigned id, int size, FT_Pos outline, FT_Glyph& glyph) {
    if (FT_Load_Glyph(face, id, load_flags) != 0 || FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    // Multiplied first, as the division alone would give 0 below the master size: size 32 gives 32
    // * 65536 / 1024 = 2048, which is 1/32 in 16.16.
    const FT_Fixed scale = size * unit / master_size;
    FT_Matrix matrix{scale, 0, 0, scale};
    FT_Glyph_Transform(glyph, &matrix, nullptr);
    // Comes after the scaling, so that the radius counts in texels of the final size.
    if (outline > 0) thicken(glyph, outline);
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) != 0) return {};

    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = rendered.bitmap;
    // FreeType measures `top` upward, hence the sign. The coverage still belongs to `glyph`, which
    // the caller must keep until the texels have been copied.
    return {rendered.left, -rendered.top, int(bitmap.width), int(bitmap.rows), bitmap.pitch, bitmap.buffer};
}

}  // namespace

class Fonts::Faces {
public:
    explicit Faces(std::string folder) : folder_(std::move(folder)) {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() { FT_Done_FreeType(library_); }

    FT_Face get(FontWeight weight) {
        FT_Face& face = faces_.at(std::size_t(weight));
        if (face) return face;
        const std::string path = folder_ + "/" + face_files.at(std::size_t(weight));
        if (FT_New_Face(library_, path.c_str(), 0, &face) != 0)
            throw std::runtime_error(path + ": cannot read the font");
        FT_Set_Pixel_Sizes(face, 0, master_size);
        return face;
    }

private:
    std::string folder_;
    FT_Library library_ = nullptr;
    std::array<FT_Face, face_files.size()> faces_{};  // owned by the library
};

Fonts::Fonts(std::string folder) : folder_(std::move(folder)) {}

Fonts::~Fonts() = default;

Fonts::Faces& Fonts::faces() {
    if (!faces_) faces_ = std::make_unique<Faces>(folder_);
    return *faces_;
}

std::vector<ShapedGlyph> Fonts::shape(std::u32string_view line, FontWeight weight) {
    if (line.empty()) return {};
    ++shapings_;
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> owner(raqm_create(), raqm_destroy);
    raqm_t* shaper = owner.get();
    const bool laid_out = raqm_set_text(shaper, characters.data(), characters.size()) &&
                          raqm_set_freetype_face(shaper, faces().get(weight)) &&
                          raqm_set_freetype_load_flags(shaper, load_flags) &&
                          raqm_set_par_direction(shaper, RAQM_DIRECTION_RTL) &&
                          raqm_set_language(shaper, "fa", 0, characters.size()) && raqm_layout(shaper);
    // If any step above fails there are no glyphs, and the line comes out empty.
    std::size_t count = 0;
    const raqm_glyph_t* glyphs = laid_out ? raqm_get_glyphs(shaper, &count) : nullptr;

    std::vector<ShapedGlyph> shaped;
    shaped.reserve(count);
    for (std::size_t i = 0; glyphs && i < count; ++i) {
        const raqm_glyph_t& glyph = glyphs[i];
        shaped.push_back(
            {glyph.index, glyph.cluster, to_ems(glyph.x_advance), {to_ems(glyph.x_offset), -to_ems(glyph.y_offset)}});
    }
    return shaped;
}

const GlyphImage& Fonts::image(unsigned glyph, const GlyphLook& look) {
    const auto outline = std::uint16_t(std::lround(look.outline * outline_steps));
    // Sixteen bits each for weight, size, outline and glyph. The outline goes in as rounded, so
    // 1.5 and 1.55 both become 6 and share one image.
    const std::uint64_t key =
        std::uint64_t(look.weight) << 48 | std::uint64_t(look.size) << 32 | std::uint64_t(outline) << 16 | glyph;
    if (const GlyphImage* known = atlas_.find(key)) return *known;
    // Keeps the rendered buffer alive until `add` has written it to a page.
    OwnedGlyph pixels;
    // Taken from the rounded steps, so that the image fits its key: 6 steps give 6 * 64 / 4 = 96,
    // or 1.5 texels.
    const FT_Pos radius = FT_Pos(outline) * subpixels / outline_steps;
    return atlas_.add(key, render(faces().get(look.weight), glyph, look.size, radius, pixels.glyph));
}

}  // namespace razmgah
