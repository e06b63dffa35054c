// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleReadOnlyText.h"

namespace corvella {

// Answers text queries from allText(), called afresh for each one, so no copy is kept that could
// go stale.
void* AccessibleReadOnlyText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleReadOnlyText::text(int startOffset, int endOffset) const {
    const QString all = allText();
    if (endOffset < 0 || endOffset > all.size()) {
        endOffset = static_cast<int>(all.size());
    }
    // Bounded after the end is settled, so the length is never negative: of five characters, 3 to
    // -1 gives the last two and 4 to 2 gives none.
    startOffset = qBound(0, startOffset, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

// For AccessibleMessageBox, asking for the length also notes a visible result box read, through
// allText().
int AccessibleReadOnlyText::characterCount() const {
    return static_cast<int>(allText().size());
}

// One run of plain text: no attributes anywhere.
QString AccessibleReadOnlyText::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleReadOnlyText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

} // namespace corvella
