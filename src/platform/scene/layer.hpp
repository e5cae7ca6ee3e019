// Every object is on one of 32 layers; masks select layers for contacts and queries.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace razmgah {

inline constexpr int layer_count = 32;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) add(layer);
    }
    static constexpr LayerMask all() {
        LayerMask mask;
        mask.bits_ = ~0U;
        return mask;
    }

    constexpr void add(int layer) { bits_ |= 1U << layer; }
    constexpr bool contains(int layer) const { return (bits_ >> layer & 1U) != 0; }

private:
    std::uint32_t bits_ = 0;
};

}  // namespace razmgah
