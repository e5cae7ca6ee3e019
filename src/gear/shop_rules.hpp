// What every shop of the fighter's gear and weapons does alike with what it sells and what is chosen.
#pragma once

#include <span>

#include "platform/scene/ref.hpp"
#include "platform/store/key.hpp"

namespace razmgah {

class SaveStore;
class SceneObject;
class Text;

// An owned item shows its owned marker in place of its buy button. One not owned keeps what the scene gave it.
void show_if_owned(const SaveStore& save, const TextKey& owned, const Ref<SceneObject>& buy,
                   const Ref<SceneObject>& bought);

// One row of a family of rows that write the same key. The cover, where a row has one, keeps that row's colour
// buttons out of use.
struct RowMarks {
    Text* label = nullptr;
    SceneObject* cover = nullptr;
};

// The chosen row reads "selected" and its colours are free; every other row of the family reads "select" and its
// colours are covered.
void mark_chosen_row(std::span<const RowMarks> family, std::size_t chosen);

}  // namespace razmgah
