// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace corvella {

// Tells assistive technology what happened on the board without moving the
// focus. Qt 6.4 has no announcement event, so this is an empty, never drawn
// notification object: each text becomes its name and it is shown afresh,
// which screen readers present as they present a desktop notification.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
};

} // namespace corvella
