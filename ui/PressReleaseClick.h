// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMouseEvent>

namespace corvella {

// The click rule of the cells and the help page: the left button pressed on
// the widget and released on it. A press on one widget and a release on
// another (or outside) is no click.
class PressReleaseClick {
public:
    void press(const QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

    // Whether this release completes a click inside `area`, the widget's rect.
    bool release(const QMouseEvent* event, const QRect& area) {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           area.contains(event->position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

} // namespace corvella
