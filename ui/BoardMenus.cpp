// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessKeyMenu.h"
#include "BoardForm.h"
#include "MenuBarKeys.h"
#include "MenuDesign.h"
#include "QtText.h"

#include <QMenuBar>
#include <QTimer>

namespace corvella {

// No separators and no shortcuts beyond the access keys. Qt flips a checkable
// item's mark before its command runs; the settings commands then set both
// marks of their pair, so the marks follow only what the commands say.
void BoardForm::createMenus() {
    new MenuBarKeys(menuBar(), [this] { return game_.enabledItems(); });
    int place = 0;
    for (const MenuDesign& design : MenuBar) {
        auto* menu = new AccessKeyMenu(qStringOf(design.caption), menuBar(), place++,
                                       [this] { return game_.enabledItems(); });
        menuBar()->addMenu(menu);
        // What a command said waits until the menus have let go of the keys.
        connect(menu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, [this] { tellUnsaid(); }); });
        menu->setObjectName(QString::fromLatin1(design.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(design.name));
        for (const ItemDesign& entry : design.items) {
            // Checkable before it is in the menu, which assistive technology
            // may ask after at once.
            auto* action = new QAction(qStringOf(entry.caption()), menu);
            action->setCheckable(isSettingsItem(entry.item));
            menu->addAction(action);
            action->setObjectName(QString::fromLatin1(entry.name));
            const auto command = entry.command;
            connect(action, &QAction::triggered, this, [this, command] {
                if (command != nullptr) {
                    (game_.*command)();
                } else {
                    munHelp_Click();
                }
            });
            items_[static_cast<std::size_t>(entry.item)] = action;
            action->setChecked(entry.checkedAtStart);
            action->setEnabled(entry.enabledAtStart);
        }
    }
}

} // namespace corvella
