// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultBox.h"

#include "ResultBoxPlacement.h"
#include "ResultMessages.h"

#include <QAbstractButton>
#include <QScreen>
#include <QWindow>

namespace corvella {

ResultBox::ResultBox(const QString& text, QWidget* window)
    : QMessageBox(QMessageBox::NoIcon, QStringLiteral("Corvella"), text, QMessageBox::Ok, window,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint) {
    // Some widget styles give dialog buttons a picture; this one is text only.
    QAbstractButton* ok = button(QMessageBox::Ok);
    ok->setText(QString::fromUtf8(ResultButton));
    ok->setIcon(QIcon());
}

// QMessageBox settles its size while it is shown; the box is placed after
// that and before it first appears on the screen.
void ResultBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    const QWidget* window = parentWidget();
    if (window == nullptr) {
        return;
    }
    // The box is not yet framed by the window manager: take its frame to be
    // like the main window's, and ask for its client area where that frame
    // puts it, since a window manager frames a new window around the
    // position it is given. The main window's frame comes from its native
    // window, which learns it whenever the window manager sets it; the
    // widget's own record misses a window manager that started after the
    // window was shown.
    const QMargins margins = window->windowHandle()->frameMargins();
    const QRect frame = window->geometry().marginsAdded(margins);
    const QSize box = size().grownBy(margins);
    const QRect screen = window->screen()->availableGeometry();
    // The frames of the window and the box touch: the window manager's
    // frames keep them apart.
    const Place at = resultBoxPosition(
        {frame.x(), frame.y(), frame.width(), frame.height()}, box.width(), box.height(),
        {screen.x(), screen.y(), screen.width(), screen.height()}, 0);
    move(at.left + margins.left(), at.top + margins.top());
}

// Some window managers (openbox) offer to minimise any dialog, whatever it
// asks for, and minimise its main window with it. The box is not to leave the
// window: both come back at once, where they were.
void ResultBox::changeEvent(QEvent* event) {
    QMessageBox::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) {
        return;
    }
    const QRect where = geometry();
    if (QWidget* window = parentWidget(); window != nullptr && window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    setGeometry(where);
}

} // namespace corvella
