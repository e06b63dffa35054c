// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <limits>

namespace corvella {

// A rectangle on the screen or the page, in whole pixels.
struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

struct Place {
    int left = 0;
    int top = 0;

    friend bool operator==(const Place&, const Place&) = default;
};

namespace placement {

inline bool inside(const Area& inner, const Area& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// The place moved by as little as possible to put the whole box in `screen`;
// a box larger than the screen keeps its top-left corner on it.
inline Place clamped(Place at, int width, int height, const Area& screen) {
    return {std::max(screen.left, std::min(at.left, screen.right() - width)),
            std::max(screen.top, std::min(at.top, screen.bottom() - height))};
}

inline long long covered(const Area& a, const Area& b) {
    const long long width = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const long long height = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return std::max(0LL, width) * std::max(0LL, height);
}

} // namespace placement

// Where the result box of `width` x `height` goes so that the finished
// board, `area`, stays in view, `gap` pixels from it: beside it with the
// tops aligned, right of it where the screen has room, as a desktop places
// a dialog, else left of it, else below it. Where none of these fits, the
// place in `screen` that covers least of the area, among those five moved
// into the screen: the three, above it, and the screen's bottom-right
// corner (ties go in that order). The box always lies wholly in the screen
// when it fits in it. The window passes its frame and the screen's
// available area; the page, the board's area and its viewport.
inline Place resultBoxPosition(const Area& area, int width, int height, const Area& screen,
                               int gap) {
    const std::array<Place, 5> wanted{{
        {area.right() + gap, area.top},
        {area.left - gap - width, area.top},
        {area.left, area.bottom() + gap},
        {area.left, area.top - gap - height},
        {screen.right() - width, screen.bottom() - height},
    }};
    for (std::size_t i = 0; i < 3; ++i) {
        if (placement::inside({wanted[i].left, wanted[i].top, width, height}, screen)) {
            return wanted[i];
        }
    }
    Place best;
    long long bestCovered = std::numeric_limits<long long>::max();
    for (const Place& each : wanted) {
        const Place at = placement::clamped(each, width, height, screen);
        const long long covered = placement::covered({at.left, at.top, width, height}, area);
        if (covered < bestCovered) {
            best = at;
            bestCovered = covered;
        }
    }
    return best;
}

} // namespace corvella
