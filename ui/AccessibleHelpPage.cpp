// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleHelpPage.h"

#include "HelpPage.h"
#include "HelpText.h"
#include "QtText.h"
#include "WindowGeometry.h"

#include <QFontMetrics>

namespace corvella {

AccessibleHelpPage::AccessibleHelpPage(HelpPage* page)
    : AccessibleReadOnlyText(page, QAccessible::StaticText) {}

QStringList AccessibleHelpPage::lines() const {
    return static_cast<const HelpPage*>(widget())->lines();
}

QString AccessibleHelpPage::allText() const {
    return lines().join(QLatin1Char('\n'));
}

// Named by its words as they are said, heading first, so that a screen
// reader reads the whole page as the page takes the focus; the text itself
// is there to be read line by line.
QString AccessibleHelpPage::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name) {
        return QAccessibleWidget::text(kind);
    }
    return qStringOf(spokenHelp());
}

QPoint AccessibleHelpPage::lineOrigin(int line) const {
    return widget()->mapToGlobal(QPoint(0, line * HelpLinePitch));
}

QRect AccessibleHelpPage::characterRect(int offset) const {
    const QString all = allText();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    const int line = static_cast<int>(all.left(offset).count(QLatin1Char('\n')));
    const int lineStart = static_cast<int>(all.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
    const QFontMetrics metrics(widget()->font());
    const int x = metrics.horizontalAdvance(all.mid(lineStart, offset - lineStart));
    return {lineOrigin(line) + QPoint(x, 0),
            QSize(metrics.horizontalAdvance(all.at(offset)), HelpLinePitch)};
}

int AccessibleHelpPage::offsetAtPoint(const QPoint& point) const {
    const QPoint inPage = point - lineOrigin(0);
    const QStringList shown = lines();
    const int line = inPage.y() / HelpLinePitch;
    if (inPage.x() < 0 || inPage.y() < 0 || line >= shown.size()) {
        return -1;
    }
    int offset = 0;
    for (int i = 0; i < line; ++i) {
        offset += static_cast<int>(shown[i].size()) + 1;
    }
    const QFontMetrics metrics(widget()->font());
    int x = 0;
    for (const QChar c : shown[line]) {
        x += metrics.horizontalAdvance(c);
        if (inPage.x() < x) {
            return offset;
        }
        ++offset;
    }
    return -1;
}

} // namespace corvella
