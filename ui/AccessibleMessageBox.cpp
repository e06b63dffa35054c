// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleMessageBox.h"

namespace corvella {

AccessibleMessageBox::AccessibleMessageBox(QMessageBox* box)
    : AccessibleReadOnlyText(box, QAccessible::AlertMessage) {}

QString AccessibleMessageBox::allText() const {
    return static_cast<const QMessageBox*>(widget())->text();
}

} // namespace corvella
