// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameControl.h"
#include "MenuItem.h"

#include <array>
#include <initializer_list>

namespace corvella {

struct ItemDesign {
    MenuItem item;
    const char* name;
    const char* caption;
    void (GameControl::*command)(); // nullptr: the window's own Help command
    bool checkedAtStart = false;
    bool enabledAtStart = true;
};

struct MenuDesign {
    const char* name;
    const char* caption;
    std::initializer_list<ItemDesign> items;
};

// The menu bar as designed, in display order, for every front end. "&" marks
// an access key; "帮助(P)" has none. Leading spaces belong to the captions.
extern const std::array<MenuDesign, 5> MenuBar;

} // namespace corvella
