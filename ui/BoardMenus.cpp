// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessKeyMenu.h"
#include "BoardForm.h"
#include "MenuDesign.h"

#include <QMenuBar>

namespace corvella {

// No separators and no shortcuts beyond the access keys. Qt flips a checkable
// item's mark before its command runs; the settings commands then set both
// marks of their pair, so the marks follow only what the commands say.
void BoardForm::createMenus() {
    for (const MenuDesign& design : MenuBar) {
        auto* menu = new AccessKeyMenu(
            QString::fromUtf8(design.caption.data(), static_cast<qsizetype>(design.caption.size())),
            menuBar());
        menuBar()->addMenu(menu);
        menu->setObjectName(QString::fromLatin1(design.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(design.name));
        for (const ItemDesign& entry : design.items) {
            // Checkable before it is in the menu, which assistive technology
            // may ask after at once.
            const std::string_view caption = entry.caption();
            auto* action = new QAction(
                QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), menu);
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
