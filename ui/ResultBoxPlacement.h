// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace corvella {

// Where the result box's frame goes so that the finished board stays in view:
// beside the window, right of it with the top edges aligned when the screen
// has room there, else left of it, else below it. When none of these fits,
// the place on the screen that covers least of the board (the window's frame
// stands for it; ties go in that same order). The box always lies wholly on
// the screen.
//
// `window` is the main window's frame, `box` the size of the box's frame and
// `screen` the screen's available area, all in screen coordinates.
QPoint resultBoxPosition(const QRect& window, const QSize& box, const QRect& screen);

} // namespace corvella
