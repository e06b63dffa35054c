// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameControl.h"
#include "MenuCaptions.h"
#include "MenuItem.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace corvella {

struct ItemDesign {
    MenuItem item;
    const char* name;
    void (GameControl::*command)(); // nullptr: the window's own Help command
    bool checkedAtStart = false;
    bool enabledAtStart = true;

    std::string_view caption() const { return itemCaption(item); }
};

struct MenuDesign {
    const char* name;
    std::string_view caption;
    std::initializer_list<ItemDesign> items;
};

// The menu bar as designed, in display order, for every front end, with the
// captions of MenuCaptions.h.
extern const std::array<MenuDesign, 5> MenuBar;

// The item as designed.
const ItemDesign& designOf(MenuItem item);

// The other item of a settings item's menu: each settings menu holds a pair,
// one of which is checked.
MenuItem settingPartner(MenuItem item);

// Runs the item's command, which game control refuses while the item is
// disabled. False for Help, the front end's own command.
bool chooseMenuItem(GameControl& control, MenuItem item);

} // namespace corvella
