// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultBoxPlacement.h"

#include <algorithm>
#include <array>
#include <limits>

namespace corvella {

namespace {

// The position moved by as little as possible to put the whole box on the
// screen; a box larger than the screen keeps its top-left corner on it.
QPoint clampedToScreen(QPoint at, const QSize& box, const QRect& screen) {
    const int x = std::max(screen.left(), std::min(at.x(), screen.right() + 1 - box.width()));
    const int y = std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - box.height()));
    return {x, y};
}

long long overlapArea(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

} // namespace

QPoint resultBoxPosition(const QRect& window, const QSize& box, const QRect& screen) {
    const std::array<QPoint, 4> beside{
        QPoint(window.right() + 1, window.top()),           // right
        QPoint(window.left() - box.width(), window.top()),  // left
        QPoint(window.left(), window.bottom() + 1),         // below
        QPoint(window.left(), window.top() - box.height()), // above
    };
    for (int i = 0; i < 3; ++i) {
        if (screen.contains(QRect(beside[i], box))) {
            return beside[i];
        }
    }
    QPoint best;
    long long bestCovered = std::numeric_limits<long long>::max();
    for (const QPoint& wanted : beside) {
        const QPoint at = clampedToScreen(wanted, box, screen);
        const long long covered = overlapArea(QRect(at, box), window);
        if (covered < bestCovered) {
            best = at;
            bestCovered = covered;
        }
    }
    return best;
}

} // namespace corvella
