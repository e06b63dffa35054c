// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QMenuBar;

namespace corvella {

// The keys of a menu bar's title that has the keys while no menu is open
// (after Escape in a menu), by the game's key rules, as the open menus'
// keys are (AccessKeyMenu): a menu's letter as the keyboard layout types it
// opens that menu, keys that do nothing are spent, and Qt's menu bar
// carries out the rest as the rules say (along the bar, opening the title's
// own menu, leaving the bar).
class MenuBarKeys : public QObject {
public:
    // `enabledItems` gives game control's enabled states.
    MenuBarKeys(QMenuBar* bar, std::function<unsigned()> enabledItems);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar* bar_;
    std::function<unsigned()> enabledItems_;
};

// Opens the menu at place `menu` on `bar`, its first item highlighted, and
// closes any other that is open.
void openMenuOnBar(QMenuBar* bar, int menu);

} // namespace corvella
