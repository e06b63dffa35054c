// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessKeyMenu.h"

#include <QApplication>
#include <QKeyEvent>

namespace corvella {

AccessKeyMenu::AccessKeyMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

// The modifiers of the input that opened the menu: Alt when it was an access
// key, nothing for a click.
void AccessKeyMenu::showEvent(QShowEvent* event) {
    openingAltHeld_ = (QApplication::keyboardModifiers() & Qt::AltModifier) != 0;
    QMenu::showEvent(event);
}

bool AccessKeyMenu::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (openingAltHeld_ && key->key() == Qt::Key_Alt) {
            if (event->type() == QEvent::KeyRelease) {
                openingAltHeld_ = false;
            } else {
                return true;
            }
        }
    }
    return QMenu::event(event);
}

} // namespace corvella
