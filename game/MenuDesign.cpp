// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuDesign.h"

namespace corvella {

// Each item: its command, then whether it is checked and enabled at start-up.
const std::array<MenuDesign, 5> MenuBar{{
    {"mnuGame",
     GameMenuCaption,
     {{MenuItem::mnuStart, "mnuStart", &GameControl::mnuStart_Click},
      {MenuItem::mnuClear, "mnuClear", &GameControl::mnuClear_Click},
      {MenuItem::munHelp, "munHelp", nullptr}}},
    {"mnuOrder",
     OrderMenuCaption,
     {{MenuItem::mnuFirst, "mnuFirst", &GameControl::mnuFirst_Click, true},
      {MenuItem::mnuAfter, "mnuAfter", &GameControl::mnuAfter_Click}}},
    {"mnuDifficulty",
     DifficultyMenuCaption,
     {{MenuItem::mnuLower, "mnuLower", &GameControl::mnuLower_Click},
      {MenuItem::mnuHigher, "mnuHigher", &GameControl::mnuHigher_Click, true}}},
    {"mnuMovement",
     MovementMenuCaption,
     {{MenuItem::mnuBack, "mnuBack", &GameControl::mnuBack_Click, false, false},
      {MenuItem::mnuComeback, "mnuComeback", &GameControl::mnuComeback_Click, false, false}}},
    {"mnuEmulant",
     OpponentMenuCaption,
     {{MenuItem::mnuComputer, "mnuComputer", &GameControl::mnuComputer_Click, true},
      {MenuItem::mnuHuman, "mnuHuman", &GameControl::mnuHuman_Click}}},
}};

// Every item stands in the menu bar once.
const ItemDesign& designOf(MenuItem item) {
    for (const MenuDesign& design : MenuBar) {
        for (const ItemDesign& entry : design.items) {
            if (entry.item == item) {
                return entry;
            }
        }
    }
    return *MenuBar.front().items.begin();
}

MenuItem settingPartner(MenuItem item) {
    if (!isSettingsItem(item)) {
        return item;
    }
    for (const MenuDesign& design : MenuBar) {
        const ItemDesign* const pair = design.items.begin();
        if (design.items.size() == 2 && (pair[0].item == item || pair[1].item == item)) {
            return pair[0].item == item ? pair[1].item : pair[0].item;
        }
    }
    return item;
}

bool chooseMenuItem(GameControl& control, MenuItem item) {
    const auto command = designOf(item).command;
    if (command == nullptr) {
        return false;
    }
    (control.*command)();
    return true;
}

} // namespace corvella
