// What the screens of several areas do alike to their labels, arrows and bars.
#pragma once

#include <span>

#include "platform/scene/ref.hpp"

namespace razmgah {

class Random;
class SceneObject;
class Text;

// Writes "selected" on the chosen label and "select" on any other.
void label_choice(Text* label, bool chosen);

// Darkens and shuts the arrow of a pager that can go no further that way.
void set_arrow_usable(const SceneObject* arrow, bool usable);

// Fills the `progress_bar` on that object, and writes "count/target" on it.
void fill_progress_bar(const SceneObject& bar, int count, int target);

void set_all_active(std::span<const Ref<SceneObject>> objects, bool active);

// Shows a notice whose own animation hides it; one still up starts that animation again, so that what it now says
// stays as long as the first did.
void show_afresh(const Ref<SceneObject>& notice);

// Shows one of those that are hidden, if there is any.
void show_one_more(std::span<const Ref<SceneObject>> objects, Random& random);

}  // namespace razmgah
