/*
 * Small helpers that set the state of labels, arrows, bars and notices; they keep no state of
 * their own.
 */
#include "shell/widgets.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/clock/random.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {
namespace {

constexpr Color unusable_arrow = Color::hex(0x260F0A);

}  // namespace

void label_choice(Text* label, bool chosen) {
    show_text(label, chosen ? "انتخاب شده" : "انتخاب");
}

void set_arrow_usable(const SceneObject* arrow, bool usable) {
    if (!arrow) return;
    if (auto* image = arrow->get<Image>()) image->color = usable ? Color{} : unusable_arrow;
    if (auto* button = arrow->get<Button>()) button->interactable = usable;
}

void fill_progress_bar(const SceneObject& bar, int count, int target) {
    // A target of 0 would divide by zero, and a negative one would give clamp a reversed range.
    // Beyond that the count is held within the target, so 7 of 5 shows "5/5" and a full bar.
    if (target <= 0) return;
    count = std::clamp(count, 0, target);
    if (auto* slider = bar.get<Slider>()) slider->value = float(count) / float(target);
    show_text(bar.get_in_children<Text>(), fmt::format("{}/{}", count, target));
}

void set_all_active(std::span<const Ref<SceneObject>> objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object.set_active(active);
}

void show_afresh(const Ref<SceneObject>& notice) {
    if (!notice) return;
    // Read before activate(), which would make every notice look as if it had been up already.
    const bool shown = notice->active();
    notice.activate();
    if (auto* motion = shown ? notice->get<Animator>() : nullptr) motion->restart();
}

void show_one_more(std::span<const Ref<SceneObject>> objects, Random& random) {
    // Works on a copy, so that dropping the empty and the shown entries leaves the caller's list
    // alone.
    std::vector<Ref<SceneObject>> hidden(objects.begin(), objects.end());
    std::erase_if(hidden, [](const SceneObject* object) { return !object || object->active_self(); });
    random.pick(hidden).activate();
}

}  // namespace razmgah
