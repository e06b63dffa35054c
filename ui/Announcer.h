// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QWidget>

#include <array>
#include <cstddef>

namespace corvella {

// Tells assistive technology what happened on the board without moving the
// focus. Qt 6.4 has no announcement event, so each text becomes the label
// inside a never drawn notification object that is shown afresh, which
// screen readers present as they present a desktop notification. The text
// is the label's and not the notification's name: Orca 43 speaks either,
// but builds the braille it flashes from a notification's labels alone,
// and leaves out a label that repeats the notification's name. The texts
// go to a few such objects in turn: a screen reader that is behind reads an
// object's text only as it comes to its event, and Orca 48 drops an older
// event of an object for a newer one, so texts told in quick succession
// each keep an object of their own.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
    // The last text told, empty before the first.
    QString lastText() const;

    // Whether `widget` is one of an announcer's notification objects.
    static bool isVoice(const QWidget* widget);

private:
    // The words of each notification object, its one child.
    std::array<QLabel*, 4> texts_{};
    std::size_t last_ = 0;
};

} // namespace corvella
