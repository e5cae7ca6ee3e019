#include "platform/ui/text.hpp"

#include <charconv>

#include "platform/engine.hpp"
#include "platform/scene/schema.hpp"
#include "platform/text/utf8.hpp"

namespace razmgah {
namespace {

constexpr float smallest_size = 10;
constexpr float shrink_step = 0.92F;
constexpr float rounding = 0.5F;
constexpr float caret_width = 2;

// The empty space above the first line and below the last may jut out.
bool fits(const TextLayout& layout, const TextStyle& style, Vec2 area) {
    const float leading = style.size * std::max(style.line_height - 1.1F, 0.0F);
    return layout.size().x <= area.x + rounding && layout.size().y - leading <= area.y + rounding;
}

}  // namespace

void read(const Node& node, TextAlign& align, const Binding& /*binding*/) {
    align = TextAlign(node.choice("alignment", {"right", "center", "left"}));
}

void read(const Node& node, Text::Vertical& vertical, const Binding& /*binding*/) {
    vertical = Text::Vertical(node.choice("alignment", {"top", "middle", "bottom"}));
}

void Text::describe(Schema<Text>& schema) {
    schema.field("text", &Text::text);
    schema.field("size", &Text::size);
    schema.field("heavy", &Text::heavy);
    schema.field("color", &Text::color);
    schema.field("outline", &Text::outline);
    schema.field("outline_color", &Text::outline_color);
    schema.field("shadow", &Text::shadow);
    schema.field("shadow_color", &Text::shadow_color);
    schema.field("align", &Text::align);
    schema.field("vertical", &Text::vertical);
    schema.field("line_height", &Text::line_height);
    schema.field("wrap", &Text::wrap);
    schema.field("shrink", &Text::shrink);
    schema.field("balance", &Text::balance);
    schema.field("order", &Text::order);
    schema.field_at<float>("alpha", [](Text& self) { return &self.color.a; });
}

void Text::set_number(long long value) {
    std::array<char, 24> digits{};
    text.assign(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

TextStyle Text::style(float wrap_width) const {
    return {size, heavy ? FontWeight::black : FontWeight::bold, align, wrap ? wrap_width : 0, line_height};
}

const TextLayout& Text::at_full_size(float width) {
    unwrapped_.set(engine().fonts(), text, style(0));
    if (!wrap || width <= 0 || unwrapped_.size().x <= width + rounding) return unwrapped_;
    // Lines broken for one width are those of any width from the longest of them up to that one. So a text that is
    // measured at the most it may take and drawn at what it took is broken once.
    const Fit asked{text, style(0), {width, 0}};
    const bool same = wrapped_for_.text == asked.text && wrapped_for_.style == asked.style;
    if (same && wrapped_.size().x <= width + rounding && width <= wrapped_for_.area.x) return wrapped_;
    wrapped_for_ = asked;
    wrapped_.set(engine().fonts(), text, style(balance ? balanced_width(width) : width));
    return wrapped_;
}

// The narrowest width, to a quarter of a pixel, that breaks the text into no more lines than this one does.
float Text::balanced_width(float width) {
    TextLayout trial;
    trial.set(engine().fonts(), text, style(width));
    const int lines = trial.line_count();
    float low = 0;
    float high = width;
    while (high - low > 0.25F) {
        const float middle = (low + high) / 2;
        trial.set(engine().fonts(), text, style(middle));
        (trial.line_count() > lines ? low : high) = middle;
    }
    return high;
}

const TextLayout& Text::fitted(Vec2 area) {
    TextStyle trial = style(area.x);
    const TextLayout& full = at_full_size(area.x);
    if (!shrink || fits(full, trial, area)) return full;
    if (shrunk_for_.text != text || shrunk_for_.style != trial || shrunk_for_.area != area) {
        shrunk_for_ = {text, trial, area};
        do {
            trial.size *= shrink_step;
            shrunk_.set(engine().fonts(), text, trial);
        } while (trial.size > smallest_size && !fits(shrunk_, trial, area));
        // What is too long even in the smallest letters is cut short, or it would run over its neighbours.
        for (std::size_t kept = utf8::length(text); kept > 1 && !fits(shrunk_, trial, area);) {
            kept = std::min(kept, TextLayout::max_characters) * 4 / 5;
            shrunk_.set(engine().fonts(), std::string(utf8::first(text, kept)) + "…", trial);
        }
    }
    return shrunk_;
}

Vec2 Text::natural_size(float width) {
    return at_full_size(width).size();
}

void Text::paint(Painter& painter, const Affine& place, Vec2 area) {
    if (color.a <= 0 || (text.empty() && !caret)) return;
    const TextLayout& layout = fitted(area);
    const Vec2 leaning{1 - float(align) / 2, float(vertical) / 2};
    const Affine block = place * Affine{.origin = (area - layout.size()) * leaning - area / 2};

    const Color fade{1, 1, 1, color.a};
    if (shadow != Vec2{}) {
        layout.draw(painter, block * Affine{.origin = shadow}, {shadow_color * fade, outline, shadow_color * fade});
    }
    layout.draw(painter, block, {color, outline, outline_color * fade});
    if (caret) {
        const Rect line = layout.caret(text.size());
        painter.quad(nullptr, Rect::around(line.center(), {caret_width, line.size().y * 0.8F}), {}, block, {color});
    }
}

}  // namespace razmgah
