// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <iterator>

namespace corvella {

// The menu items that game control enables, disables, checks or reads, named
// after the window's controls.
enum class MenuItem {
    mnuStart,
    mnuClear,
    munHelp,
    mnuFirst,
    mnuAfter,
    mnuLower,
    mnuHigher,
    mnuBack,
    mnuComeback,
    mnuComputer,
    mnuHuman, // stays last
};

inline constexpr int MenuItemCount = static_cast<int>(MenuItem::mnuHuman) + 1;

// The six items that hold the settings, in the order Start disables them and
// Clear enables them.
inline constexpr MenuItem SettingsItems[] = {MenuItem::mnuFirst,    MenuItem::mnuAfter,
                                             MenuItem::mnuLower,    MenuItem::mnuHigher,
                                             MenuItem::mnuComputer, MenuItem::mnuHuman};

// Whether the item holds a setting: the items that carry a check mark.
constexpr bool isSettingsItem(MenuItem item) {
    return std::find(std::begin(SettingsItems), std::end(SettingsItems), item) !=
           std::end(SettingsItems);
}

} // namespace corvella
