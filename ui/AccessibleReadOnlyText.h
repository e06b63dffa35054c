// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

namespace corvella {

// A widget whose text a screen reader reads and cannot change: all of
// allText(), plain, with no caret or selection of its own. Where each
// character lies is left to the widget's own interface.
class AccessibleReadOnlyText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleReadOnlyText(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override;
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

protected:
    virtual QString allText() const = 0;
};

} // namespace corvella
