// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace corvella {

class HelpPage;

// The help page as static text that a screen reader can read line by line:
// its lines joined by "\n", each character where the page draws it.
class AccessibleHelpPage : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleHelpPage(HelpPage* page);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Read-only text with no caret or selection of its own.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    QStringList lines() const;
    QString pageText() const;
    // The top-left corner of a line's first character, in the page.
    QPoint lineOrigin(int line) const;
};

} // namespace corvella
