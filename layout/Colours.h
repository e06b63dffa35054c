// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's colours that the page, its manifest and the pictures share.
namespace corvella {

struct Rgb {
    int red;
    int green;
    int blue;
};

// The window's ground, as Qt's style draws the menu bar and the window
// behind the board: the page draws its window in it, and it is the colour
// of the installed app's bar and of its square icon's ground.
inline constexpr Rgb WindowGround{239, 239, 239};
// The page around the window, a darker grey, as a desktop behind a window;
// the installed app's splash screen.
inline constexpr Rgb PageGround{214, 214, 214};

} // namespace corvella
