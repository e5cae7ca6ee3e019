/*
 * Keeps a scroll offset and moves it by finger or by its own momentum. set_extent, called during
 * layout, sets the range that scroll_by holds the offset in. Between grab and let_go, drag moves
 * the offset and adds up the movement, which update turns into a speed; after let_go, update
 * glides on at that speed until it fades or an edge stops it. paint_bars draws from the view and
 * range last set.
 */
#include "platform/ui/scroll_view.hpp"

#include "platform/clock/clock.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {
namespace {

constexpr float glide_friction = 3;      // per second
constexpr float speed_smoothing = 25;    // per second
constexpr float noticeable_speed = 120;  // slower than this, a touch is a tap and not a catch
constexpr float bar_width = 8;
constexpr float shortest_bar = 48;
constexpr float track_alpha = 0.45F;  // of the bar's colour, along the whole edge
constexpr float shade_depth = 64;     // of the shade at an edge with more beyond it
constexpr int shade_steps = 8;

}  // namespace

void read(const Node& node, ScrollView::Direction& direction, const Binding& /*binding*/) {
    // The index of the name becomes the enum value, so the names must stay in the order of the
    // enum.
    direction = ScrollView::Direction(node.choice("direction", {"vertical", "horizontal", "both"}));
}

void ScrollView::describe(Schema<ScrollView>& schema) {
    schema.field("direction", &ScrollView::direction);
    schema.field("bar_color", &ScrollView::bar_color);
    schema.field("shade_color", &ScrollView::shade_color);
}

void ScrollView::update() {
    const float elapsed = clock().real_delta();
    if (elapsed <= 0) return;
    if (grabbed_) {
        // The offset runs against the finger, hence the minus. Frames without a drag count as
        // speed 0, so a finger that rests before letting go leaves little glide. At 60 frames per
        // second the old speed keeps a weight of about 0.66.
        velocity_ = mix(-dragged_ / elapsed, velocity_, std::exp(-speed_smoothing * elapsed));
    } else if (length(velocity_) > 1) {
        const Vec2 before = offset_;
        scroll_by(velocity_ * elapsed);
        // An offset that did not change has met its limits, so the glide ends there.
        velocity_ = offset_ == before ? Vec2{} : velocity_ * std::exp(-glide_friction * elapsed);
    }
    dragged_ = {};
}

void ScrollView::scroll_by(Vec2 distance) {
    offset_ = {std::clamp(offset_.x + distance.x, range_.min.x, range_.max.x),
               std::clamp(offset_.y + distance.y, range_.min.y, range_.max.y)};
}

void ScrollView::set_extent(const Rect& view, const Rect& content) {
    const Vec2 axes{direction == Direction::vertical ? 0.0F : 1.0F, direction == Direction::horizontal ? 0.0F : 1.0F};
    const Vec2 before = (content.min - view.min) * axes;
    const Vec2 beyond = (content.max - view.max) * axes;
    view_ = view;
    // The range always includes 0, which keeps its ends in order for std::clamp. A view from -200
    // to 200 over content from -200 to 500 gives 0 to 300; content smaller than the view gives 0
    // to 0.
    range_ = {{std::min(before.x, 0.0F), std::min(before.y, 0.0F)},
              {std::max(beyond.x, 0.0F), std::max(beyond.y, 0.0F)}};
    // Moves by nothing, to pull the offset back in when the content has shrunk.
    scroll_by({});
}

Vec2 ScrollView::along_axes(Vec2 movement) const {
    return {range_.size().x > 1 ? movement.x : 0, range_.size().y > 1 ? movement.y : 0};
}

void ScrollView::grab() {
    grabbed_ = true;
    velocity_ = {};
}

void ScrollView::drag(Vec2 movement) {
    dragged_ += along_axes(movement);
    scroll_by(-movement);
}

// Has to be asked before grab, which clears the speed.
bool ScrollView::gliding() const {
    return !grabbed_ && length(velocity_) > noticeable_speed;
}

// A shade over each edge that has more beyond it; and a bar along the left edge and along the bottom, each on a faint
// track over the shade.
void ScrollView::paint_bars(Painter& painter, const Affine& place) const {
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float hidden = along_axes(range_.size()).*axis;
        // along_axes gives 0 for a range of 1 or less, so the division by hidden below never meets
        // 0.
        if (hidden == 0) continue;
        const float before = (offset_ - range_.min).*axis;
        paint_shade(painter, place, axis, before > 1, hidden - before > 1);
        const float track = view_.size().*axis;
        // A track of 400 with 1200 hidden gives a bar of 100, which at an offset of 600 from the
        // start lies 150 along.
        const float bar_length = std::max(track * track / (track + hidden), shortest_bar);
        Rect bar{{view_.min.x, view_.max.y - bar_width}, {view_.min.x + bar_width, view_.max.y}};
        bar.min.*axis = view_.min.*axis;
        bar.max.*axis = view_.max.*axis;
        painter.quad(nullptr, bar, {}, place, {.tint = bar_color.with_alpha(bar_color.a * track_alpha)});
        bar.min.*axis = view_.min.*axis + (track - bar_length) * before / hidden;
        bar.max.*axis = bar.min.*axis + bar_length;
        painter.quad(nullptr, bar, {}, place, {.tint = bar_color});
    }
}

void ScrollView::paint_shade(Painter& painter, const Affine& place, float Vec2::*axis, bool at_start,
                             bool at_end) const {
    if (shade_color.a <= 0) return;
    const float step = shade_depth / shade_steps;
    for (int i = 0; i < shade_steps; ++i) {
        // Each strip lies over those nearer the edge, so that together they deepen towards it.
        const Color tint = shade_color.with_alpha(shade_color.a / shade_steps);
        // Depths run from 8 to 64, so a point 20 from the edge lies under six of the eight strips.
        const float depth = step * float(i + 1);
        if (at_start) {
            Rect strip = view_;
            strip.max.*axis = view_.min.*axis + depth;
            painter.quad(nullptr, strip, {}, place, {.tint = tint});
        }
        if (at_end) {
            Rect strip = view_;
            strip.min.*axis = view_.max.*axis - depth;
            painter.quad(nullptr, strip, {}, place, {.tint = tint});
        }
    }
}

}  // namespace razmgah
