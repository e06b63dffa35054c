// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuBarKeys.h"

#include "KeyRules.h"
#include "QtKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace corvella {

MenuBarKeys::MenuBarKeys(QMenuBar* bar, std::function<unsigned()> enabledItems)
    : QObject(bar), bar_(bar), enabledItems_(std::move(enabledItems)) {
    bar->installEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != bar_ || event->type() != QEvent::KeyPress ||
        QApplication::activePopupWidget() != nullptr || bar_->activeAction() == nullptr) {
        return false;
    }
    KeyContext context;
    context.menuTitle = static_cast<int>(bar_->actions().indexOf(bar_->activeAction()));
    context.enabledItems = enabledItems_();
    const KeyAction action = keyAction(keyPressOf(*static_cast<QKeyEvent*>(event)), context);
    switch (action.effect) {
    case KeyEffect::Nothing:
        return true;
    case KeyEffect::OpenMenu:
        openMenuOnBar(bar_, action.menu);
        return true;
    default:
        return false;
    }
}

void openMenuOnBar(QMenuBar* bar, int menu) {
    QAction* title = bar->actions().value(menu);
    if (title == nullptr || title->menu() == nullptr) {
        return;
    }
    bar->setActiveAction(title);
    QMenu* open = title->menu();
    open->setActiveAction(open->actions().value(0));
}

} // namespace corvella
