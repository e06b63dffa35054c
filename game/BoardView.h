// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MenuItem.h"
#include "StonePicture.h"

#include <string_view>

namespace corvella {

// How a result box was closed, as BoardView::showMessage returns.
enum class ResultClosing {
    // Not yet: the view tells game control once the user closes it.
    Later,
    // Before showMessage returned, its result read.
    Read,
    // Before showMessage returned, and before the screen reader that runs
    // had read its result: keys typed ahead closed it.
    Unread,
};

// Everything game control asks of the window. The settings live in the menu
// check marks, so game control reads them here at the moment it needs them.
class BoardView {
public:
    virtual ~BoardView() = default;

    // The blank picture: the board shows through the cell.
    virtual void showBlank(int cell) = 0;
    virtual void showStone(int cell, StonePicture picture) = 0;
    // A disabled cell delivers no click.
    virtual void setCellEnabled(int cell, bool enabled) = 0;

    virtual void setMenuEnabled(MenuItem item, bool enabled) = 0;
    virtual bool isMenuChecked(MenuItem item) const = 0;
    virtual void setMenuChecked(MenuItem item, bool checked) = 0;

    virtual void hideHelp() = 0;
    // Tells assistive technology, without moving the focus, what a command
    // did to the board: the stones placed, taken back or restored.
    virtual void announce(std::string_view text) = 0;
    // Shows a result in a box over the finished position; while it is open
    // nothing else can be used. `lastMove` is what is told with the
    // result: the move that ended the game ("您下在第8行第8列"), which no
    // announcement has told. Tells whether the user closed the box before
    // this returned (a modal box); otherwise the view calls
    // GameControl::closeResult once the user closes it.
    virtual ResultClosing showMessage(std::string_view text, std::string_view lastMove) = 0;
};

} // namespace corvella
