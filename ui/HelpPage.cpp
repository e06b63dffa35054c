// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpPage.h"

#include "HelpPageLook.h"
#include "WindowGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvella {

HelpPage::HelpPage(QWidget* parent, const QStringList& lines, std::function<void()> clicked)
    : QLabel(parent), lines_(lines), clicked_(std::move(clicked)) {
    setObjectName(QStringLiteral("lblHelp"));
    // Set once the page is a HelpPage: the label tells assistive technology
    // of its new text, and the interface made for it then is kept.
    setText(lines.join(QStringLiteral("\r\n")));
    setGeometry(0, 0, HelpPageSize, HelpPageSize);
    setFont(helpFont());
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     QColor(HelpPageGround.red, HelpPageGround.green, HelpPageGround.blue));
    colours.setColor(QPalette::WindowText,
                     QColor(HelpPageText.red, HelpPageText.green, HelpPageText.blue));
    setPalette(colours);
}

QFont HelpPage::helpFont() {
    QFont font(QString::fromLatin1(HelpFontFamily));
    font.setPixelSize(HelpFontPixels);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void HelpPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int ascent = QFontMetrics(font()).ascent();
    for (int i = 0; i < lines_.size(); ++i) {
        painter.drawText(0, i * HelpLinePitch + ascent, lines_[i]);
    }
}

void HelpPage::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void HelpPage::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(event, rect())) {
        clicked_();
    }
}

} // namespace corvella
