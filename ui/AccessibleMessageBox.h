// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AccessibleReadOnlyText.h"

#include <QMessageBox>

namespace corvella {

// A message box, such as the result box, as an alert whose text is its
// message. A screen reader reads an alert's own text before the labels
// inside it, and Orca 48 reads a label there only if it holds three words
// separated by spaces, which a Chinese message never does.
class AccessibleMessageBox : public AccessibleReadOnlyText {
public:
    explicit AccessibleMessageBox(QMessageBox* box);

    // The message is read, not pointed at: it has no place of its own.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }

protected:
    QString allText() const override;
};

} // namespace corvella
