/*
 * Maps the screen to a design space, draws the laid-out scene in it and answers questions about
 * what it shows. Drawing, measuring and listing each call lay_out() afresh with a purpose of their
 * own and walk the result from bottom to top. Input is passed on to Touches, which works in the
 * same design space.
 */
#include "platform/ui/ui.hpp"

#include "platform/engine.hpp"
#include "platform/ui/box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/touches.hpp"

namespace razmgah {
namespace {

constexpr Vec2 standard_design{1280, 720};
// The narrowest design space, that of a 4:3 screen. Between it and the standard one the interface keeps its size, and
// the layout reflows from its anchors.
constexpr float narrowest_design = 1024;
// What cannot be used now is drawn in greys, a little faded, so that it reads as resting rather than broken.
constexpr Material unavailable{.dark = Color::hex(0x2E2C36), .light = Color::hex(0xC9C6CF), .strength = 1};
constexpr Color faded{0.9F, 0.9F, 0.9F};

// Stands between the graphics and the real painter and changes the paint of what passes through.
// draw() sets tint and greyed before each object, so one filter serves the whole frame.
class TintingPainter : public PainterFilter {
public:
    using PainterFilter::PainterFilter;

    void triangles(Texture* texture, std::span<const TexturedPoint> points, const Affine& place,
                   const Paint& paint) override {
        target_.triangles(texture, points, place, tinted(paint));
    }
    void rectangle(Texture* texture, const Rect& area, const Rect& uv, const Affine& place,
                   const Paint& paint) override {
        target_.rectangle(texture, area, uv, place, tinted(paint));
    }

    Color tint;
    bool greyed = false;

private:
    Paint tinted(Paint paint) const {
        paint.tint = paint.tint * tint;
        if (greyed) {
            paint.tint = paint.tint * faded;
            // Replaces whatever material the paint came with; the tint, by contrast, is
            // multiplied, so 0.5 becomes 0.45.
            paint.material = unavailable;
        }
        return paint;
    }
};

void draw_object(Painter& painter, const Placed& placed) {
    // An entry for scroll bars draws those alone, or the view's own components would be painted a
    // second time.
    if (placed.bars) return placed.scroll->paint_bars(painter, placed.place);
    for (const auto& component : placed.object->components()) {
        // A disabled component becomes null here, and the cast below passes null on, so it is
        // skipped.
        auto* drawable = component->enabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
        if (auto* graphic = dynamic_cast<Graphic*>(drawable)) {
            graphic->paint(painter, placed.place, placed.size);
        } else if (drawable) {
            drawable->draw(painter, placed.place);
        }
    }
}

// Null unless the text would leave a mark: it must be enabled, not empty and not wholly
// transparent once both alphas are multiplied.
const Text* shown_text(const Placed& placed) {
    const Text* text = placed.object->get<Text>();
    return text && text->enabled() && !text->text.empty() && placed.tint.a * text->color.a > 0 ? text : nullptr;
}

}  // namespace

Ui::Ui(Engine& engine) : engine_(engine), touches_(std::make_unique<Touches>(engine)) {}

Ui::~Ui() = default;

Vec2 Ui::design_size() const {
    const Vec2 screen = engine_.screen_size;
    if (screen.x <= 0 || screen.y <= 0) return standard_design;
    // The smaller scale wins, so neither minimum is undercut. 1920 x 1080 gives min(1.875, 1.5) =
    // 1.5 and so 1280 x 720; 1536 x 2048 gives min(1.5, 2.84) = 1.5 and so 1024 x 1365.
    return screen / std::min(screen.x / narrowest_design, screen.y / standard_design.y);
}

Vec2 Ui::to_screen(Vec2 design_point) const {
    // design_size() keeps the screen's shape, so the factor across also holds downwards.
    return design_point * (engine_.screen_size.x / design_size().x);
}

void Ui::dispatch() {
    touches_->dispatch();
}

bool Ui::typing() const {
    return touches_->typing();
}

void Ui::draw(Painter& painter) const {
    TintingPainter tinted(painter);
    Rect clip{{}, design_size()};
    painter.push_clip(clip);
    for (const Placed& placed : lay_out(engine_.scene(), design_size(), LayoutFor::drawing)) {
        if (placed.tint.a <= 0) continue;
        // Clips are swapped, not nested: one is on the stack at a time, which the last pop takes
        // off. Neighbours with the same clip share it.
        if (placed.clip != clip) {
            clip = placed.clip;
            painter.pop_clip();
            painter.push_clip(clip);
        }
        tinted.tint = placed.tint;
        tinted.greyed = placed.greyed;
        draw_object(tinted, placed);
    }
    painter.pop_clip();
}

std::optional<Rect> Ui::rect_of(const SceneObject& object) const {
    const auto layout = lay_out(engine_.scene(), design_size(), LayoutFor::inspecting);
    const Placed* placed = find_placed(layout, object);
    return placed ? std::optional(placed->bounds()) : std::nullopt;
}

void Ui::scroll_into_view(const SceneObject& object) const {
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        auto* scroll = above->get<ScrollView>();
        if (!scroll) continue;
        // Laid out again for each view, since scrolling an inner one has moved the object within
        // the outer ones.
        const auto layout = lay_out(engine_.scene(), design_size(), LayoutFor::inspecting);
        const Placed* view = find_placed(layout, *above);
        const Placed* wanted = find_placed(layout, object);
        if (view && wanted) scroll->scroll_by(view->to_local(wanted->place.origin));
    }
}

std::vector<ControlInfo> Ui::controls() const {
    const auto layout = lay_out(engine_.scene(), design_size(), LayoutFor::inspecting);
    std::vector<ControlInfo> found;
    for (const Placed& placed : layout) {
        if (!placed.control) continue;
        if (placed.object == &placed.control->object()) {
            found.push_back({placed.control, placed.object->name(), {}, placed.bounds(), touch_point(layout, placed)});
        }
        if (const Text* text = shown_text(placed)) {
            // Relies on the layout listing a control's own object before the texts on it, so that
            // its entry is already in `found`.
            std::ranges::find(found, placed.control, &ControlInfo::control)->labels.push_back(text->text);
        }
    }
    return found;
}

std::vector<std::string> Ui::visible_texts() const {
    std::vector<std::string> texts;
    for (const Placed& placed : lay_out(engine_.scene(), design_size(), LayoutFor::touching)) {
        const Text* text = shown_text(placed);
        // Text scrolled wholly out of its clip is left out here, whereas controls() still lists it
        // as a label.
        if (text && placed.clip.overlaps(placed.bounds())) texts.push_back(text->text);
    }
    return texts;
}

}  // namespace razmgah
