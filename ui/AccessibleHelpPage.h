// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AccessibleReadOnlyText.h"

namespace corvella {

class HelpPage;

// The help page as static text that a screen reader can read line by line:
// its lines joined by "\n", each character where the page draws it.
class AccessibleHelpPage : public AccessibleReadOnlyText {
public:
    explicit AccessibleHelpPage(HelpPage* page);

    QString text(QAccessible::Text kind) const override;
    using AccessibleReadOnlyText::text;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

protected:
    QString allText() const override;

private:
    QStringList lines() const;
    // The top-left corner of a line's first character, in the page.
    QPoint lineOrigin(int line) const;
};

} // namespace corvella
