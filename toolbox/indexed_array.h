// Fixed arrays indexed First..Last with every access checked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tvl {

// Called on an index outside First..Last. Aborts with a message, so that tests
// and the sanitizer build stop at the first bad index.
[[noreturn]] void IndexOutOfRange(long index, long first, long last);

template <class T, int First, int Last>
class IndexedArray {
    static_assert(Last >= First, "empty index range");

public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr int size = Last - First + 1;

    constexpr T& operator[](long i) { return items_[slot(i)]; }
    constexpr const T& operator[](long i) const { return items_[slot(i)]; }

    constexpr void fill(const T& value) { items_.fill(value); }
    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return items_.data() + size; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size; }
    friend constexpr bool operator==(const IndexedArray&, const IndexedArray&) = default;

private:
    static constexpr std::size_t slot(long i) {
        if (i < First || i > Last) IndexOutOfRange(i, First, Last);
        return static_cast<std::size_t>(i - First);
    }
    std::array<T, size> items_{};
};

// The common case: an array indexed from 1.
template <class T, int N>
using Array1 = IndexedArray<T, 1, N>;

using byte = std::uint8_t;

}  // namespace tvl
