// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameControl.h"
#include "MenuDesign.h"

namespace corvella {

// The settings never toggle: choosing an item that is already checked leaves
// it checked. They are refused while disabled, from Start to Clear, so a
// game keeps the settings it started with.

void GameControl::mnuFirst_Click() {
    chooseSetting(MenuItem::mnuFirst);
}
void GameControl::mnuAfter_Click() {
    chooseSetting(MenuItem::mnuAfter);
}
void GameControl::mnuLower_Click() {
    chooseSetting(MenuItem::mnuLower);
}
void GameControl::mnuHigher_Click() {
    chooseSetting(MenuItem::mnuHigher);
}
void GameControl::mnuComputer_Click() {
    chooseSetting(MenuItem::mnuComputer);
}
void GameControl::mnuHuman_Click() {
    chooseSetting(MenuItem::mnuHuman);
}

// The partner's mark goes first, so that assistive technology hears the
// chosen item checked last, and the menu never shows both checked.
void GameControl::chooseSetting(MenuItem item) {
    if (!commandAvailable(item)) {
        return;
    }
    if (item == MenuItem::mnuFirst || item == MenuItem::mnuAfter) {
        state_.PlayerFirst = item == MenuItem::mnuFirst ? 1 : 0;
    }
    view_.setMenuChecked(settingPartner(item), false);
    view_.setMenuChecked(item, true);
    tellChosen(item);
}

void GameControl::tellChosen(MenuItem item) {
    const Telling telling(*this);
    announcement_.append(commandWords(item));
    announcement_.append(CommandDidSeparator);
    announcement_.append(ChosenWords);
}

} // namespace corvella
