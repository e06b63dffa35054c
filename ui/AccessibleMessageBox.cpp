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

QString AccessibleMessageBox::allText() const {
    return static_cast<const QMessageBox*>(widget())->text();
}

} // namespace corvella
