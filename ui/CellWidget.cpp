// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CellWidget.h"

#include "BoardFocus.h"
#include "CellGeometry.h"
#include "KeyRules.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace corvella {

CellWidget::CellWidget(int index, QWidget* parent, BoardFocus& focus,
                       std::function<void(int)> onClick,
                       std::function<bool(int, const QKeyEvent&)> onKey)
    : QWidget(parent), index_(index), focus_(focus), onClick_(std::move(onClick)),
      onKey_(std::move(onKey)) {
    setObjectName(QStringLiteral("Image3_%1").arg(index));
    // Transparent: the board picture shows wherever the stone does not.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(cellRect(index));
    setFocusPolicy(Qt::NoFocus);
}

void CellWidget::setPicture(const QPixmap* picture) {
    if (picture_ != picture) {
        const bool before = available();
        picture_ = picture;
        availabilityChanged(before);
        update();
    }
}

bool CellWidget::available() const {
    return !pointUnavailable(takesStone_, picture_ != nullptr);
}

void CellWidget::press() {
    if (takesStone_) {
        onClick_(index_);
    }
}

void CellWidget::setTakesStone(bool takes) {
    const bool before = available();
    takesStone_ = takes;
    availabilityChanged(before);
}

// Start and Ini change every cell at once, and the two events apiece that a
// change of availability costs on the desktop's bus would flood a screen
// reader, which then drops what is announced with them. It hears only of the
// focused cell, and of each cell again as it takes the focus.
void CellWidget::availabilityChanged(bool before) {
    if (before != available() && hasFocus()) {
        tellAvailability();
    }
}

void CellWidget::tellAvailability() {
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// The board's one Tab stop keeps the focus on Tab when it already had it
// (given on the window's activation, without a frame): the key shows it.
bool CellWidget::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && hasFocus() && !focus_.frameShown()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            focus_.showFrame(true);
            update();
        }
    }
    return QWidget::event(event);
}

void CellWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_ != nullptr) {
        painter.drawPixmap(0, 0, *picture_);
    }
    if (focus_.frameShown() && hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CellWidget::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void CellWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(event, rect())) {
        press();
    }
}

void CellWidget::keyPressEvent(QKeyEvent* event) {
    if (!onKey_(index_, *event)) {
        QWidget::keyPressEvent(event);
    }
}

// Tab, Backtab and the arrow keys (Other) bring the frame; coming back from
// a menu or another window keeps it as it was.
void CellWidget::focusInEvent(QFocusEvent* event) {
    tellAvailability();
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::OtherFocusReason:
        focus_.showFrame(true);
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    default:
        focus_.showFrame(false);
    }
    QWidget::focusInEvent(event);
    update();
}

void CellWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace corvella
