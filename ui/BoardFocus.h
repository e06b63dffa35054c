// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Cell.h"
#include "KeyRules.h"

namespace corvella {

// The board's focus, asked by the board and by each cell: the point that
// holds the board's one place in the tab order (the point last reached by
// keys, at first the centre), and whether its dotted frame shows. Keys show
// the frame; the window's coming back, a menu closing or the result box
// closing leave it as it was; anything else hides it.
class BoardFocus {
public:
    Cell point() const { return point_; }
    bool frameShown() const { return frameShown_; }

    void moveTo(Cell point) { point_ = point; }
    void showFrame(bool shown) { frameShown_ = shown; }

private:
    Cell point_ = FirstTabStop;
    bool frameShown_ = false;
};

} // namespace corvella
