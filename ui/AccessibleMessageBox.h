// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AccessibleLabel.h"
#include "AccessibleReadOnlyText.h"

#include <QLabel>
#include <QMessageBox>

namespace corvella {

// A message box, such as the result box, as an alert whose text is its
// message. A screen reader reads an alert's own text before the labels
// inside it, and Orca 48 reads a label there only if it holds three words
// separated by spaces, which a Chinese message never does.
class AccessibleMessageBox : public AccessibleReadOnlyText {
public:
    explicit AccessibleMessageBox(QMessageBox* box);

    // Named by its message, not by its title: a braille display shows the
    // box's name beside the button that has the focus, and the result must
    // be there. Asking for the name notes nothing read.
    using AccessibleReadOnlyText::text;
    QString text(QAccessible::Text kind) const override;

    // The message is read, not pointed at: it has no place of its own.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }

protected:
    QString allText() const override;
};

// A label of a message box. A screen reader may read the box's message
// from its label: it asks for the label's name at any event, but for what
// the label is related to only as it reads the box, and that notes the
// result box read.
class AccessibleMessageLabel : public AccessibleLabel {
public:
    using AccessibleLabel::AccessibleLabel;

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
};

} // namespace corvella
