/*
 * Renders one drawing to a bitmap through librsvg and Cairo, and reports which part of the drawing
 * that bitmap covers. A drawing with a box is rendered to exactly that box. Otherwise its extent
 * is first estimated, then rendered on a grid of whole texels and cut down to the texels that hold
 * ink. The markup is wrapped in a fresh SVG document for each of these steps, with a view box that
 * selects the wanted part.
 */
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "bake/cairo_image.hpp"
#include "bake/sheet.hpp"
#include "platform/content/node.hpp"

namespace razmgah {
namespace {

constexpr float largest_picture = 2040;  // texels along a side

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void check(GError* error, const Drawing& drawing) {
    if (!error) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string problem = drawing.place + ": " + error->message;
    g_error_free(error);
    throw ContentError(problem);
}

Handle open(const Drawing& drawing, const Rect& view) {
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    view.min.x, view.min.y, view.size().x, view.size().y, drawing.markup);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    check(error, drawing);
    return handle;
}

// Generous: it takes no notice of clips or of what is transparent.
Rect rough_bounds(const Drawing& drawing) {
    constexpr float side = 64;
    constexpr Vec2 margin{2, 2};
    // The viewport is as large as the view box, so one unit of the result is one unit of the
    // drawing. Ink outside the 64 by 64 square is still measured.
    const RsvgRectangle viewport{0, 0, side, side};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(open(drawing, {{}, {side, side}}).get(), nullptr, &viewport, &ink, nullptr,
                                       &error);
    check(error, drawing);
    const Vec2 corner{float(ink.x), float(ink.y)};
    return {corner - margin, corner + Vec2{float(ink.width), float(ink.height)} + margin};
}

Bitmap render(const Drawing& drawing, const Rect& view, float scale) {
    // At least 1, so that a very thin drawing still has a texel to be drawn on.
    const auto texels = [scale](float extent) { return std::max(1, int(std::lround(extent * scale))); };
    Bitmap image(texels(view.size().x), texels(view.size().y));
    const CairoImage target(image.width, image.height);
    const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(open(drawing, view).get(), target.context.get(), &viewport, &error);
    check(error, drawing);
    // Cairo's ARGB32 holds colours already multiplied by alpha, and they stay so in the bitmap.
    std::transform(target.words(), target.words() + image.pixels.size(), image.pixels.begin(), [](std::uint32_t word) {
        return Pixel{std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word), std::uint8_t(word >> 24)};
    });
    return image;
}

// Cuts a picture down to its ink and `margin` texels around that.
Picture trimmed(const Picture& whole, int margin, const Drawing& drawing) {
    const Bitmap& image = whole.image;
    int left = image.width;
    int top = image.height;
    // Stays 0 if no texel has any alpha, which is how a blank drawing is recognised below.
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            left = std::min(left, std::max(x - margin, 0));
            top = std::min(top, std::max(y - margin, 0));
            right = std::max(right, std::min(x + 1 + margin, image.width));
            // Needs no maximum, as y never decreases during the scan.
            bottom = std::min(y + 1 + margin, image.height);
        }
    }
    if (right == 0)
        throw ContentError(drawing.place + ": draws nothing; give it a data-box if it is meant to be blank");

    // The bounds are cut by the same texels as the image, so the ink keeps its place and scale. If
    // 100 texels cover 0 to 50 and the ink fills columns 20 to 39, a margin of 1 keeps columns 19
    // to 40, and the bounds become 9.5 to 20.5.
    const Vec2 texel = whole.bounds.size() * Vec2{1 / float(image.width), 1 / float(image.height)};
    const auto corner = [&](int x, int y) { return whole.bounds.min + texel * Vec2{float(x), float(y)}; };
    Picture cut{{right - left, bottom - top}, {corner(left, top), corner(right, bottom)}};
    for (int y = top; y < bottom; ++y) std::copy_n(&image.at(left, y), right - left, &cut.image.at(0, y - top));
    return cut;
}

// Lowers the drawing's scale if it would be too large, with two texels to spare for rounding.
float scale_for(const Drawing& drawing, const Rect& view) {
    // A view 4076 units long, for instance, is held to a scale of 0.5, which makes 2038 texels.
    return std::min(drawing.scale, (largest_picture - 2) / std::max(view.size().x, view.size().y));
}

}  // namespace

Picture rasterize(const Drawing& drawing) {
    // The box is kept as it is, without trimming, so blank space in it survives and it may even be
    // empty of ink.
    if (drawing.box) return {render(drawing, *drawing.box, scale_for(drawing, *drawing.box)), *drawing.box};

    const Rect rough = rough_bounds(drawing);
    const float scale = scale_for(drawing, rough);
    // Moves the edges outwards to whole texels, so that rendering needn't stretch the drawing to
    // fit. From -10.3 to 30.2 at scale 2, the view becomes -10.5 to 30.5, which is 82 texels.
    const Rect view{Vec2{std::floor(rough.min.x * scale), std::floor(rough.min.y * scale)} / scale,
                    Vec2{std::ceil(rough.max.x * scale), std::ceil(rough.max.y * scale)} / scale};
    // A clear rim keeps the edges of a turned sprite smooth; slices are measured from the ink itself.
    return trimmed({render(drawing, view, scale), view}, drawing.slice ? 0 : 1, drawing);
}

}  // namespace razmgah
