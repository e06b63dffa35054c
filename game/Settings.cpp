// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameControl.h"

namespace corvella {

// The settings never toggle: choosing an item that is already checked leaves
// it checked.

void GameControl::mnuFirst_Click() {
    state_.PlayerFirst = 1;
    view_.setMenuChecked(MenuItem::mnuAfter, false);
    view_.setMenuChecked(MenuItem::mnuFirst, true);
}

void GameControl::mnuAfter_Click() {
    state_.PlayerFirst = 0;
    view_.setMenuChecked(MenuItem::mnuAfter, true);
    view_.setMenuChecked(MenuItem::mnuFirst, false);
}

void GameControl::mnuLower_Click() {
    view_.setMenuChecked(MenuItem::mnuLower, true);
    view_.setMenuChecked(MenuItem::mnuHigher, false);
}

void GameControl::mnuHigher_Click() {
    view_.setMenuChecked(MenuItem::mnuLower, false);
    view_.setMenuChecked(MenuItem::mnuHigher, true);
}

void GameControl::mnuComputer_Click() {
    view_.setMenuChecked(MenuItem::mnuComputer, true);
    view_.setMenuChecked(MenuItem::mnuHuman, false);
}

void GameControl::mnuHuman_Click() {
    view_.setMenuChecked(MenuItem::mnuHuman, true);
    view_.setMenuChecked(MenuItem::mnuComputer, false);
}

} // namespace corvella
