#pragma once
// Arrays indexed from 1, as the game counts rows, positions and colours. With DNK_RANGE_CHECKS
// (builds with tests) or without NDEBUG, an index outside 1..N ends the program with a message.

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace dnk {

namespace feld_detail {

[[noreturn]] inline void ausserhalb(int i, int n) {
    std::fprintf(stderr, "Feld: index %d outside 1..%d\n", i, n);
    std::abort();
}

} // namespace feld_detail

template <class T, int N>
class Feld {
  public:
    constexpr T& operator[](int i) {
        pruefen(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int i) const {
        pruefen(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    constexpr void fuellen(const T& x) { v_.fill(x); }
    static constexpr int groesse() { return N; }
    friend constexpr bool operator==(const Feld&, const Feld&) = default;

  private:
    static constexpr void pruefen([[maybe_unused]] int i) {
#if defined(DNK_RANGE_CHECKS) || !defined(NDEBUG)
        if (i < 1 || i > N) feld_detail::ausserhalb(i, N);
#endif
    }

    std::array<T, N> v_{};
};

// Rows 1 to R by positions 1 to S.
template <class T, int R, int S>
using Feld2 = Feld<Feld<T, S>, R>;

} // namespace dnk
