// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>

namespace corvella {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    for (QWidget*& voice : voices_) {
        voice = new QWidget(this);
        voice->setFocusPolicy(Qt::NoFocus);
        voice->setGeometry(0, 0, 0, 0);
    }
}

void Announcer::announce(const QString& text) {
    last_ = (last_ + 1) % voices_.size();
    QWidget* voice = voices_[last_];
    voice->setAccessibleName(text);
    QAccessibleEvent shown(voice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString Announcer::lastText() const {
    return voices_[last_]->accessibleName();
}

bool Announcer::isVoice(const QWidget* widget) {
    return widget != nullptr && dynamic_cast<const Announcer*>(widget->parentWidget()) != nullptr;
}

} // namespace corvella
