// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PressReleaseClick.h"

#include <QLabel>
#include <QStringList>

#include <functional>

namespace corvella {

// lblHelp: the page of help that covers the board. A click hides it. Its
// lines are drawn HelpLinePitch apart; as a label's text they are joined by
// CR LF line breaks. While shown it can take the focus, unseen, so that a
// screen reader reads it.
class HelpPage : public QLabel {
public:
    // `clicked` is told of each click on the page, which hides it.
    HelpPage(QWidget* parent, const QStringList& lines, std::function<void()> clicked);

    // A monospaced CJK face at 12 px: 6 px per ASCII character and 12 px per
    // Chinese character, "●", "①" or ideographic space, as the text is laid
    // out for.
    static QFont helpFont();
    // The text's lines, in the order they are drawn HelpLinePitch apart.
    const QStringList& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStringList lines_;
    PressReleaseClick click_;
    std::function<void()> clicked_;
};

} // namespace corvella
