#pragma once
// Arrays indexed from 1, as the game counts rows, positions and colours.

#include <array>
#include <cassert>
#include <cstddef>

namespace dnk {

template <class T, int N>
class Feld {
  public:
    constexpr T& operator[](int i) {
        assert(i >= 1 && i <= N);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= 1 && i <= N);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    constexpr void fuellen(const T& x) { v_.fill(x); }
    static constexpr int groesse() { return N; }
    friend constexpr bool operator==(const Feld&, const Feld&) = default;

  private:
    std::array<T, N> v_{};
};

// Rows 1 to R by positions 1 to S.
template <class T, int R, int S>
using Feld2 = Feld<Feld<T, S>, R>;

} // namespace dnk
