// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvella {

// Makes the fonts built into the program available to the window: Corvella
// Sans CJK SC and Corvella Mono CJK SC, subsets of Noto Sans CJK SC and Noto
// Sans Mono CJK SC holding every character the window draws. With them every
// text of the window looks the same whatever fonts the system has, or if it
// has none. Loads them once; later calls do nothing.
void loadBundledFonts();

} // namespace corvella
