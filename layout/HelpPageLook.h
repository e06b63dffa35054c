// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colours.h"

// How the help page looks, for the window and the page (whose style sheet
// is written from it at build time): green text on a pale green ground, in
// a monospaced CJK face 12 pixels high, so that every Chinese character is
// two ASCII characters wide, as the text is laid out for.
namespace corvella {

inline constexpr Rgb HelpPageGround{184, 199, 148};
inline constexpr Rgb HelpPageText{0, 128, 0};
// The page's text where the system asks for more contrast: 5.4 : 1 on the
// ground, where the window's green is 2.8 : 1.
inline constexpr Rgb HelpPageTextMoreContrast{0, 80, 0};
inline constexpr int HelpFontPixels = 12;
inline constexpr const char* HelpFontFamily = "Corvella Mono CJK SC";

} // namespace corvella
