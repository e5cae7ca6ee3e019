// The name of a save key together with the type that is kept under it.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace razmgah {

// Joins texts and numbers without allocating: Key<int>("w", world, "_kill").
template <class T>
class Key {
public:
    static constexpr std::size_t most_letters = 47;

    template <class... Parts>
    constexpr explicit Key(const Parts&... parts) {
        (append(parts), ...);
    }

    constexpr std::string_view name() const { return {letters_.data(), size_}; }

private:
    constexpr void append(std::string_view text) {
        if (size_ + text.size() > letters_.size()) throw std::length_error("save key too long");
        for (const char letter : text) letters_[size_++] = letter;
    }
    constexpr void append(long long number) {
        if (number < 0) append("-");
        const long long size = number < 0 ? -number : number;
        if (size >= 10) append(size / 10);
        append(std::string_view("0123456789").substr(std::size_t(size % 10), 1));
    }

    std::array<char, most_letters> letters_{};
    unsigned char size_ = 0;
};

using IntKey = Key<int>;
using FloatKey = Key<float>;
using TextKey = Key<std::string>;
// Kept as the text "t" or "f"; anything but "t" reads as false.
using FlagKey = Key<bool>;

}  // namespace razmgah
