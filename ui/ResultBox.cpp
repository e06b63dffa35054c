#include "ResultBox.h"

#include "ResultBoxPlacement.h"
#include "WindowText.h"

#include <QAbstractButton>
#include <QScreen>

namespace corvella {

ResultBox::ResultBox(const QString& text, QWidget* window)
    : QMessageBox(QMessageBox::NoIcon, QStringLiteral("Corvella"), text, QMessageBox::Ok, window) {
    // Some widget styles give dialog buttons a picture; this one is text only.
    QAbstractButton* ok = button(QMessageBox::Ok);
    ok->setText(resultButtonText());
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
    // position it is given.
    const QRect frame = window->frameGeometry();
    const QSize decoration = frame.size() - window->geometry().size();
    const QPoint clientOffset = window->geometry().topLeft() - frame.topLeft();
    const QPoint boxFrame =
        resultBoxPosition(frame, size() + decoration, window->screen()->availableGeometry());
    move(boxFrame + clientOffset);
}

} // namespace corvella
