// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QMessageBox>

namespace corvella {

// A message box, such as the result box, as an alert whose text is its
// message. A screen reader reads an alert's own text before the labels
// inside it, and Orca 48 reads a label there only if it holds three words
// separated by spaces, which a Chinese message never does.
class AccessibleMessageBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleMessageBox(QMessageBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // The message is read, not pointed at: it has no place of its own.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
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
    QString message() const;
};

} // namespace corvella
