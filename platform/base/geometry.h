#pragma once
// Points, sizes and rectangles in pixels; a rectangle excludes its right and bottom edge.

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Rect from_size(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr Rect offset(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    // Rectangles that only touch share no pixel: {0,0,10,10} and {10,0,20,10} give left 10 and
    // right 10, which is empty. An empty result becomes all zeros, so that every one compares
    // equal.
    constexpr Rect intersect(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        if (r.empty()) return {};
        return r;
    }
    // The smallest rectangle that holds both.
    constexpr Rect unite(const Rect& o) const {
        // The edges of an empty rectangle count too: {0,0,0,0} with {10,10,20,20} gives
        // {0,0,20,20}.
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    constexpr Rect inflate(int dx, int dy) const {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// What is left of `r` without the `cuts`, as rectangles that do not overlap.
inline std::vector<Rect> subtract(const Rect& r, const std::vector<Rect>& cuts) {
    std::vector<Rect> pieces;
    if (!r.empty()) pieces.push_back(r);
    for (const Rect& e : cuts) {
        std::vector<Rect> rest;
        for (const Rect& p : pieces) {
            const Rect cut = p.intersect(e);
            if (cut.empty()) {
                rest.push_back(p);
                continue;
            }
            // What is left of p around the cut: a band above, one below, and the two sides.
            const Rect parts[] = {{p.left, p.top, p.right, cut.top},
                                  {p.left, cut.bottom, p.right, p.bottom},
                                  {p.left, cut.top, cut.left, cut.bottom},
                                  {cut.right, cut.top, p.right, cut.bottom}};
            for (const Rect& q : parts)
                if (!q.empty()) rest.push_back(q);
        }
        pieces = std::move(rest);
    }
    return pieces;
}

} // namespace platform
