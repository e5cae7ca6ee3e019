// The random source: one seed gives one sequence, on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace razmgah {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    // A whole number from `low` up to but not including `high`; `low` if there is none.
    int range(int low, int high) {
        if (high <= low) return low;
        return int(low + std::int64_t(next() % std::uint64_t(std::int64_t(high) - low)));
    }
    float between(float low, float high) { return low + (high - low) * float(next() >> 40) / float(1 << 24); }

    // One element of a list, or an empty element if the list is empty.
    template <class List>
    typename List::value_type pick(const List& list) {
        if (std::empty(list)) return {};
        return list[std::size_t(range(0, int(std::size(list))))];
    }

private:
    std::uint64_t next() {  // SplitMix64
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return mixed ^ mixed >> 31;
    }

    std::uint64_t state_;
};

}  // namespace razmgah
