/*
 * Turns the scene's canvases into a flat list of placed rectangles, from the bottom to the top.
 * lay_out sorts the canvases and sends one Walk through them; Walk::add enters an object and then
 * its children, so a parent lies beneath them. Each child first gets a cell, dealt by its parent's
 * Stack or else the parent's whole rectangle, and frame_in then sets it in that cell. Sizes come
 * from a mutual recursion: size_in asks natural_size, which for a Stack deals cells and so
 * measures the children through size_in again.
 */
#include "platform/ui/layout.hpp"

#include <algorithm>

#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/ui/box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {
namespace {

// A scrolled child is laid out while this near to the view, since its own children may jut out of it.
constexpr Vec2 overhang{160, 160};

// Cheaper than SceneObject::get, for classes that nothing derives from.
template <class T>
T* exactly(const SceneObject& object) {
    const std::size_t id = type_id<T>();
    for (const auto& component : object.components()) {
        if (component->component_type().id == id) return static_cast<T*>(component.get());
    }
    return nullptr;
}

template <class T>
T* if_enabled(T* component) {
    return component && component->enabled() ? component : nullptr;
}

struct Child {
    SceneObject* object;
    Rect cell;
};

// Every child starts with the same cell, which a Stack then replaces. Inactive children take no
// room, and a child with a Canvas is left out because lay_out starts from each canvas itself, at
// full screen size.
std::vector<Child> children_of(const SceneObject& object, const Rect& cell) {
    std::vector<Child> children;
    children.reserve(object.children().size());
    for (const auto& child : object.children()) {
        if (child->active() && !exactly<Canvas>(*child)) children.push_back({child.get(), cell});
    }
    return children;
}

Vec2 deal_cells(const Stack& stack, Vec2 size, std::vector<Child>& children);

Vec2 natural_size(const SceneObject& object, float width) {
    if (const Stack* stack = exactly<Stack>(object)) {
        auto children = children_of(object, {});
        return deal_cells(*stack, {width, 0}, children);
    }
    if (Text* text = exactly<Text>(object)) return text->natural_size(width);
    if (Image* image = exactly<Image>(object)) return image->natural_size(width);
    return {};
}

// Along an axis where `room` is 0 there is nothing to stretch over.
Vec2 size_in(const SceneObject& object, const Box* box, Vec2 room) {
    Vec2 size = box ? box->size : Vec2{};
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float span = box ? (box->anchor.max - box->anchor.min).*axis : 1;
        const float margin = box ? box->margin.total().*axis : 0;
        // Anchors 0 and 1 in a room of 400 with margins of 20 in total give 380. The floor of 1
        // matters because a size of 0 or less counts as not set below and would be replaced by the
        // natural one.
        if (span > 0 && room.*axis > 0) size.*axis = std::max(span * room.*axis - margin, 1.0F);
    }
    if (size.x > 0 && size.y > 0) return size;
    const Vec2 most = box ? box->max_size : Vec2{};
    // The width is settled first, since the height of wrapped text depends on it. A max_size of 0
    // sets no limit.
    const Vec2 natural = natural_size(object, size.x > 0 ? size.x : most.x);
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (size.*axis <= 0) size.*axis = most.*axis > 0 ? std::min(natural.*axis, most.*axis) : natural.*axis;
    }
    return size;
}

Vec2 size_with_margin(const SceneObject& object, Vec2 room) {
    const Box* box = exactly<Box>(object);
    return size_in(object, box, room) + (box ? box->margin.total() : Vec2{});
}

// These two put the cells below and to the left of 0,0 and return the size that they take.
Vec2 deal_row(const Stack& stack, float height, std::vector<Child>& children) {
    // Starting at minus one gap makes the first cell end at 0. With a spacing of 10 and children
    // 100 and 50 wide, the cells run from -100 to 0 and from -160 to -110, and 160 is taken.
    Vec2 taken{-stack.spacing.x, height};
    for (Child& child : children) {
        const Vec2 size = size_with_margin(*child.object, {0, height});
        child.cell.max.x = -taken.x - stack.spacing.x;
        child.cell.min = {child.cell.max.x - size.x, 0};
        taken = {-child.cell.min.x, height > 0 ? height : std::max(taken.y, size.y)};
    }
    for (Child& child : children) child.cell.max.y = taken.y;
    return taken;
}

Vec2 deal_grid(const Stack& stack, float width, std::vector<Child>& children) {
    const auto columns = std::size_t(std::max(stack.columns, 1));
    const float gaps = stack.spacing.x * float(columns - 1);
    float cell_width = std::max(width - gaps, 0.0F) / float(columns);
    // With no width left to share out, as when a stack is measured without one, the widest child
    // sets all columns.
    if (cell_width == 0) {
        for (const Child& child : children) cell_width = std::max(cell_width, size_with_margin(*child.object, {}).x);
    }

    float top = 0;
    for (std::size_t first = 0; first < children.size(); first += columns) {
        const auto row = std::span(children).subspan(first, std::min(columns, children.size() - first));
        float height = 0;
        for (const Child& child : row) height = std::max(height, size_with_margin(*child.object, {cell_width, 0}).y);
        float right = 0;
        for (Child& child : row) {
            child.cell = {{right - cell_width, top}, {right, top + height}};
            right -= cell_width + stack.spacing.x;
        }
        top += height + stack.spacing.y;
    }
    // The loop adds a gap after the last row too, which comes off here. deal_cells has already
    // turned away an empty list.
    return {cell_width * float(columns) + gaps, top - stack.spacing.y};
}

// Sets the cells within a rectangle of that size around 0,0, and returns the size that the stack needs.
Vec2 deal_cells(const Stack& stack, Vec2 size, std::vector<Child>& children) {
    if (children.empty()) return stack.padding.total();
    const Rect inner = stack.padding.inside(Rect::around({}, size));
    const Vec2 room{std::max(inner.size().x, 0.0F), std::max(inner.size().y, 0.0F)};
    const bool row = stack.direction == Stack::Direction::row;
    const Vec2 taken = row ? deal_row(stack, room.y, children) : deal_grid(stack, room.x, children);

    // With an align value of 1, a room of 400 and 160 taken, the cells move in by 120. Content
    // larger than its room gives a negative spare, cut to 0 below, so it starts at the right and
    // top edges and runs out at the others.
    const Vec2 spare = (room - taken) * (float(stack.align) / 2);
    const Vec2 start{inner.max.x - std::max(spare.x, 0.0F), inner.min.y + std::max(spare.y, 0.0F)};
    for (Child& child : children) child.cell = {child.cell.min + start, child.cell.max + start};
    return taken + stack.padding.total();
}

struct Frame {
    Affine place;  // into the parent's space
    Vec2 size;

    Rect bounds() const { return place.bounds(Rect::around({}, size)); }
};

bool stretches(const Anchor& anchor, float Vec2::*axis) {
    return anchor.min.*axis != anchor.max.*axis;
}

// How much a box with a least room shrinks in the room that it has, and the size that it is laid out at.
std::pair<float, Vec2> shrunk_to_fit(const Box& box, Vec2 size, const Rect& inner) {
    float scale = 1;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float wanted = std::max(size.*axis, box.least.*axis);
        const float room = stretches(box.anchor, axis) ? size.*axis : inner.size().*axis;
        // A stretched width of 300 with a least of 400 gives 0.75; a fixed width of 500 in a room
        // of 250 gives 0.5. The smaller scale of the two axes serves both, which keeps the
        // proportions.
        if (box.least.*axis > 0 && room > 0) scale = std::min(scale, room / wanted);
    }
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        // Stretched sides grow by what the scale will take away, so they still span their room:
        // 300 / 0.75 = 400, drawn as 300.
        if (stretches(box.anchor, axis)) size.*axis /= scale;
    }
    return {scale, size};
}

Frame frame_in(const SceneObject& object, const Rect& cell) {
    const Box* box = exactly<Box>(object);
    if (!box) return {Affine{.origin = cell.center()} * object.local_transform(), cell.size()};

    const Vec2 size = size_in(object, box, cell.size());
    const Anchor& anchor = box->anchor;
    const Anchor& pivot_anchor = box->pivot ? *box->pivot : anchor;
    const Vec2 pivot = (pivot_anchor.min + pivot_anchor.max) / 2;
    const Rect inner = box->margin.inside(cell);
    Vec2 spot = inner.min + inner.size() * anchor.min;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        // Measured from the whole cell, as in size_in, which has already taken the margin off the
        // size. For a cell from 0 to 400, margins of 10 and a pivot of 0.5, the spot is 10 + 0 +
        // 380 / 2 = 200.
        if (stretches(anchor, axis)) spot.*axis = (inner.min + cell.size() * anchor.min + size * pivot).*axis;
    }
    const auto [scale, laid_out] = shrunk_to_fit(*box, size, inner);
    const Affine to_centre{.origin = (Vec2{0.5F, 0.5F} - pivot) * laid_out};
    const Affine shrink = Affine::from({}, 0, Vec2{scale, scale});
    // These apply from the right: the centre is moved off the pivot, then shrunk, then given the
    // object's own transform, and last set at the spot. In another order the object would no
    // longer shrink and turn about its pivot.
    return {Affine{.origin = spot} * object.local_transform() * shrink * to_centre, laid_out};
}

// Goes depth first and collects the entries. What children inherit, such as tint, clip and
// control, travels in the Placed that add takes by value, so a change made for one branch does not
// reach its siblings.
class Walk {
public:
    explicit Walk(LayoutFor purpose) : purpose_(purpose) {}

    void add(SceneObject& object, const Frame& frame, Placed placed) {
        const Group* group = if_enabled(exactly<Group>(object));
        if (group && group->hides_under_backdrop && covered) return;
        placed.object = &object;
        placed.place = placed.place * frame.place;
        placed.size = frame.size;
        if (group) placed.tint.a *= clamp01(group->alpha);

        const Image* image = exactly<Image>(object);
        ScrollView* scroll = if_enabled(exactly<ScrollView>(object));
        placed.blocks_touches = scroll || (if_enabled(image) && image->blocks_touches);
        if (scroll) {
            placed.scroll = scroll;
            // A control around the scroll view is not passed on to what lies inside it.
            placed.control = nullptr;
        }
        if (Control* control = if_enabled(object.get<Control>())) {
            placed.control = control;
            // A control without an Image takes touches on its whole rectangle. With one, the image
            // decides, unless the object scrolls as well.
            placed.control_open = placed.blocks_touches = placed.blocks_touches || !image;
            // Has to come before the push and the children, so that the squash and the greying
            // reach both.
            show_state(*control, placed);
        }
        result.push_back(placed);

        auto children = children_of(object, Rect::around({}, frame.size));
        const Stack* stack = exactly<Stack>(object);
        if (stack) deal_cells(*stack, frame.size, children);
        if (scroll) {
            add_scrolled(children, stack ? stack->padding : Insets{}, placed);
        } else {
            for (const Child& child : children) add(*child.object, frame_in(*child.object, child.cell), placed);
        }
    }

    std::vector<Placed> result;
    bool covered = false;  // by the backdrop of a canvas above the one being laid out

private:
    void show_state(const Control& control, Placed& placed) const {
        const Button* button = exactly<Button>(control.object());
        if (!control.interactable && (!button || button->dims)) placed.greyed = true;
        if (button && purpose_ == LayoutFor::drawing) {
            placed.place = placed.place * Affine::from({}, 0, Vec2{1, 1} * button->squash());
        }
    }

    void add_scrolled(const std::vector<Child>& children, const Insets& padding, Placed view) {
        std::vector<Frame> frames;
        frames.reserve(children.size());
        Rect content;
        for (const Child& child : children) {
            content = joined(content, frames.emplace_back(frame_in(*child.object, child.cell)).bounds());
        }
        // This also clamps the offset to the new range, so it must come before the offset is read
        // below. It needs the bounds of all children, even those that are then skipped.
        view.scroll->set_extent(Rect::around({}, view.size), {content.min - padding.min, content.max + padding.max});

        Placed inside = view;
        inside.place = view.place * Affine{.origin = -view.scroll->offset()};
        inside.clip = intersection(view.clip, view.bounds());
        // In unscrolled space the centre of the view lies at the offset. A view 400 high, scrolled
        // by 300, lets in children between -60 and 660.
        const Rect near = Rect::around(view.scroll->offset(), view.size + 2 * overhang);
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (purpose_ == LayoutFor::inspecting || near.overlaps(frames[i].bounds())) {
                add(*children[i].object, frames[i], inside);
            }
        }
        // Pushed after the children to lie above them, and with the unscrolled place, so that the
        // bars stay put.
        view.bars = true;
        if (purpose_ == LayoutFor::drawing) result.push_back(view);
    }

    LayoutFor purpose_;
};

// The orders of nested canvases add up: one of order 1 inside one of order 10 sorts at 11.
int total_order(const Canvas* canvas) {
    int order = 0;
    for (const SceneObject* object = &canvas->object(); object; object = object->parent()) {
        if (const Canvas* around = exactly<Canvas>(*object)) order += around->order;
    }
    return order;
}

// An Image on the canvas's own object fills the whole screen. Only one that is seen and keeps fingers from what lies
// beneath is a backdrop: a fade or a flash that lets touches through lays none.
bool lays_backdrop(const Canvas& canvas) {
    const Image* image = canvas.enabled() ? if_enabled(exactly<Image>(canvas.object())) : nullptr;
    return image && image->color.a > 0 && image->blocks_touches;
}

}  // namespace

void Graphic::draw(Painter& painter, const Affine& place) {
    paint(painter, place, size_in(object(), exactly<Box>(object()), {}));
}

bool Placed::contains(Vec2 point) const {
    // A place scaled to nothing has no inverse, so the determinant is tested before to_local is
    // called.
    return clip.contains(point) && place.determinant() != 0 && Rect::around({}, size).contains(to_local(point));
}

std::vector<Placed> lay_out(Scene& scene, Vec2 design_size, LayoutFor purpose) {
    std::vector<Canvas*> canvases = scene.find_all<Canvas>();
    std::ranges::stable_sort(canvases, {}, total_order);

    // Whether a canvas above each lays a backdrop.
    std::vector<bool> covered(canvases.size());
    // Runs from the top canvas down, each passing its answer to the one below. The top one stays
    // uncovered, and with fewer than two canvases the loop does not run.
    for (std::size_t i = canvases.size(); i-- > 1;) covered[i - 1] = covered[i] || lays_backdrop(*canvases[i]);

    Walk walk(purpose);
    const Frame screen{{.origin = design_size / 2}, design_size};
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        if (!canvases[i]->enabled() || (canvases[i]->hides_under_backdrop && covered[i])) continue;
        walk.covered = covered[i];
        walk.add(canvases[i]->object(), screen, {.clip = {{}, design_size}});
    }
    return std::move(walk.result);
}

}  // namespace razmgah
