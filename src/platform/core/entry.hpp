// Lists that content fills in may be shorter than the code expects.
#pragma once

#include <iterator>

namespace razmgah {

// The element at that index, or an empty one if the list has none there.
template <class List>
typename List::value_type entry(const List& list, int index) {
    if (index < 0 || index >= std::ssize(list)) return {};
    return list[std::size_t(index)];
}

}  // namespace razmgah
