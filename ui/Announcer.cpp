// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>

namespace corvella {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    for (QLabel*& text : texts_) {
        auto* voice = new QWidget(this);
        voice->setFocusPolicy(Qt::NoFocus);
        voice->setGeometry(0, 0, 0, 0);
        text = new QLabel(voice);
        text->setGeometry(0, 0, 0, 0);
    }
}

void Announcer::announce(const QString& text) {
    last_ = (last_ + 1) % texts_.size();
    texts_[last_]->setText(text);
    QAccessibleEvent shown(texts_[last_]->parentWidget(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString Announcer::lastText() const {
    return texts_[last_]->text();
}

bool Announcer::isVoice(const QWidget* widget) {
    return widget != nullptr && dynamic_cast<const Announcer*>(widget->parentWidget()) != nullptr;
}

} // namespace corvella
