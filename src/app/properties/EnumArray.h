// An array with one element for each enumerator of a scoped enum numbered 0, 1, ... N - 1, indexed
// by the enumerator: the properties pages keep their fields, sliders, labels and ranges in them,
// so that an index says which field it is and no page converts it to a number.
#pragma once

#include <array>
#include <cstddef>

namespace marelune {

template <class Enum, class T, std::size_t N>
struct EnumArray {
    std::array<T, N> items{};

    constexpr T& operator[](Enum e) { return items[index(e)]; }
    constexpr const T& operator[](Enum e) const { return items[index(e)]; }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    // Every enumerator, in order.
    static constexpr std::array<Enum, N> keys()
    {
        std::array<Enum, N> all{};
        for (std::size_t i = 0; i < N; ++i)
            all[i] = static_cast<Enum>(i);
        return all;
    }

private:
    static constexpr std::size_t index(Enum e) { return static_cast<std::size_t>(e); }
};

}  // namespace marelune
