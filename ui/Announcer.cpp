// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>

namespace corvella {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        voices_[i] = new QWidget(this);
        voices_[i]->setFocusPolicy(Qt::NoFocus);
        voices_[i]->setGeometry(0, 0, 0, 0);
        texts_[i] = new QLabel(voices_[i]);
        texts_[i]->setGeometry(0, 0, 0, 0);
    }
}

void Announcer::announce(const QString& text) {
    last_ = (last_ + 1) % voices_.size();
    texts_[last_]->setText(text);
    QAccessibleEvent shown(voices_[last_], QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString Announcer::lastText() const {
    return texts_[last_]->text();
}

bool Announcer::isVoice(const QWidget* widget) {
    return widget != nullptr && dynamic_cast<const Announcer*>(widget->parentWidget()) != nullptr;
}

} // namespace corvella
