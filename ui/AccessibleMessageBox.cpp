// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleMessageBox.h"

namespace corvella {

AccessibleMessageBox::AccessibleMessageBox(QMessageBox* box)
    : QAccessibleWidget(box, QAccessible::AlertMessage) {}

void* AccessibleMessageBox::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleMessageBox::message() const {
    return static_cast<const QMessageBox*>(widget())->text();
}

QString AccessibleMessageBox::text(int startOffset, int endOffset) const {
    const QString all = message();
    if (endOffset < 0 || endOffset > all.size()) {
        endOffset = static_cast<int>(all.size());
    }
    startOffset = qBound(0, startOffset, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int AccessibleMessageBox::characterCount() const {
    return static_cast<int>(message().size());
}

// One run of plain text: no attributes anywhere.
QString AccessibleMessageBox::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleMessageBox::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

} // namespace corvella
