#include "platform/text/text_layout.hpp"

#include "platform/drawing/painter.hpp"
#include "platform/text/fonts.hpp"
#include "platform/text/line_breaking.hpp"

namespace razmgah {
namespace {

// From the middle of a line down to its baseline, in ems: Persian letters and digits then look centred.
constexpr float baseline_drop = 0.29F;

// The size in texels at which to render letters that are `on_screen` pixels big. Small ones get nearly two texels to
// the pixel, which keeps them sharp wherever they fall on the pixel grid. Sizes come in steps, so that a text that
// grows or pulses needs only a few.
int render_size(float on_screen) {
    constexpr float smallest = 12;
    constexpr float largest = 256;
    constexpr float oversampling = 1.7F;
    constexpr float oversampled_up_to = 64;
    constexpr float steps_per_doubling = 4;
    const float wanted = std::max(on_screen, std::min(on_screen * oversampling, oversampled_up_to));
    const float step = std::ceil(std::log2(std::clamp(wanted, smallest, largest)) * steps_per_doubling);
    return int(std::lround(std::exp2(step / steps_per_doubling)));
}

}  // namespace

void TextLayout::set(Fonts& fonts, std::string_view text, const TextStyle& style) {
    if (fonts_ == &fonts && text == text_ && style == style_) return;
    lines_ = break_into_lines(fonts, text, style);
    fonts_ = &fonts;
    text_ = text;
    style_ = style;
    size_ = {std::ranges::max_element(lines_, {}, &Line::width)->width, float(lines_.size()) * line_pitch()};
}

Vec2 TextLayout::corner_of(std::size_t line) const {
    const float spare = size_.x - lines_[line].width;
    const float share = style_.align == TextAlign::right ? 1 : style_.align == TextAlign::center ? 0.5F : 0;
    return {spare * share, float(line) * line_pitch()};
}

Rect TextLayout::caret(std::size_t offset) const {
    if (lines_.empty()) return {};
    std::size_t line = lines_.size() - 1;
    while (line > 0 && lines_[line].stops.front().offset > offset) --line;
    const auto& stops = lines_[line].stops;
    const auto stop = std::ranges::lower_bound(stops.begin(), stops.end() - 1, offset, {}, &CaretStop::offset);
    const Vec2 top = corner_of(line) + Vec2{stop->x, 0};
    return {top, top + Vec2{0, line_pitch()}};
}

std::size_t TextLayout::offset_at(Vec2 point) const {
    if (lines_.empty()) return 0;
    const auto line = std::min(std::size_t(clamp01(point.y / size_.y) * float(lines_.size())), lines_.size() - 1);
    const float x = point.x - corner_of(line).x;
    const auto distance_to = [x](const CaretStop& stop) { return std::abs(stop.x - x); };
    return std::ranges::min_element(lines_[line].stops, {}, distance_to)->offset;
}

void TextLayout::draw(Painter& painter, const Affine& place, const TextPaint& paint) const {
    const float on_screen = style_.size * painter.pixel_scale() * std::max(length(place.x_axis), length(place.y_axis));
    if (lines_.empty() || !(on_screen > 0) || paint.color.a <= 0) return;
    const int texels_per_em = render_size(on_screen);
    const float texel = style_.size / float(texels_per_em);
    const Rect visible = painter.visible();
    const Vec2 overhang{style_.size, style_.size};

    const auto draw_layer = [&](float outline, Color color) {
        const GlyphLook look{style_.weight, texels_per_em, std::min(outline, style_.size / 2) / texel};
        for (std::size_t line = 0; line < lines_.size(); ++line) {
            const Vec2 corner = corner_of(line);
            const Rect area{corner - overhang, corner + Vec2{lines_[line].width, line_pitch()} + overhang};
            if (!place.bounds(area).overlaps(visible)) continue;
            const Vec2 baseline = corner + Vec2{0, line_pitch() / 2 + baseline_drop * style_.size};
            for (const Glyph& glyph : lines_[line].glyphs) {
                const GlyphImage& image = fonts_->image(glyph.id, look);
                if (!image.texture) continue;
                const Vec2 pen = baseline + glyph.position;
                const Rect bounds{pen + image.bounds.min * texel, pen + image.bounds.max * texel};
                painter.quad(image.texture, bounds, image.uv, place, {.tint = color});
            }
        }
    };
    // All outlines go first: joined letters overlap, and one's outline would cut into its neighbour.
    if (paint.outline_width > 0) {
        draw_layer(paint.outline_width, paint.outline_color.with_alpha(paint.outline_color.a * paint.color.a));
    }
    draw_layer(0, paint.color);
}

}  // namespace razmgah
