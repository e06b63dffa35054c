// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleMessageBox.h"

#include "ResultBox.h"

namespace corvella {

AccessibleMessageBox::AccessibleMessageBox(QMessageBox* box)
    : AccessibleReadOnlyText(box, QAccessible::AlertMessage) {}

namespace {

// Notes the result box read when a screen reader asks for its message while
// it is shown: Qt's bridge itself asks for nothing as the box opens.
void noteAskedFor(const QWidget* widget, const QString& text) {
    const auto* box = dynamic_cast<const ResultBox*>(widget);
    if (box != nullptr && box->isVisible() && text == box->text()) {
        box->noteResultRead();
    }
}

} // namespace

QString AccessibleMessageBox::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name) {
        return AccessibleReadOnlyText::text(kind);
    }
    return static_cast<const QMessageBox*>(widget())->text();
}

QString AccessibleMessageBox::allText() const {
    const QString text = static_cast<const QMessageBox*>(widget())->text();
    noteAskedFor(widget(), text);
    return text;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleMessageLabel::relations(QAccessible::Relation match) const {
    noteAskedFor(widget()->window(), static_cast<const QLabel*>(widget())->text());
    return QAccessibleWidget::relations(match);
}

} // namespace corvella
