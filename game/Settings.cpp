// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameControl.h"

namespace corvella {

// The settings never toggle: choosing an item that is already checked leaves
// it checked. They are refused while disabled, from Start to Clear, so a
// game keeps the settings it started with.

void GameControl::mnuFirst_Click() {
    if (!commandAvailable(MenuItem::mnuFirst)) {
        return;
    }
    state_.PlayerFirst = 1;
    view_.setMenuChecked(MenuItem::mnuAfter, false);
    view_.setMenuChecked(MenuItem::mnuFirst, true);
    tellChosen(MenuItem::mnuFirst);
}

void GameControl::mnuAfter_Click() {
    if (!commandAvailable(MenuItem::mnuAfter)) {
        return;
    }
    state_.PlayerFirst = 0;
    view_.setMenuChecked(MenuItem::mnuAfter, true);
    view_.setMenuChecked(MenuItem::mnuFirst, false);
    tellChosen(MenuItem::mnuAfter);
}

void GameControl::mnuLower_Click() {
    if (!commandAvailable(MenuItem::mnuLower)) {
        return;
    }
    view_.setMenuChecked(MenuItem::mnuLower, true);
    view_.setMenuChecked(MenuItem::mnuHigher, false);
    tellChosen(MenuItem::mnuLower);
}

void GameControl::mnuHigher_Click() {
    if (!commandAvailable(MenuItem::mnuHigher)) {
        return;
    }
    view_.setMenuChecked(MenuItem::mnuLower, false);
    view_.setMenuChecked(MenuItem::mnuHigher, true);
    tellChosen(MenuItem::mnuHigher);
}

void GameControl::mnuComputer_Click() {
    if (!commandAvailable(MenuItem::mnuComputer)) {
        return;
    }
    view_.setMenuChecked(MenuItem::mnuComputer, true);
    view_.setMenuChecked(MenuItem::mnuHuman, false);
    tellChosen(MenuItem::mnuComputer);
}

void GameControl::mnuHuman_Click() {
    if (!commandAvailable(MenuItem::mnuHuman)) {
        return;
    }
    view_.setMenuChecked(MenuItem::mnuHuman, true);
    view_.setMenuChecked(MenuItem::mnuComputer, false);
    tellChosen(MenuItem::mnuHuman);
}

void GameControl::tellChosen(MenuItem item) {
    const Telling telling(*this);
    announcement_.append(commandWords(item));
    announcement_.append(ChosenWords);
}

} // namespace corvella
