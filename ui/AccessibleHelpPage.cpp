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
    : AccessibleReadOnlyText(page, QAccessible::StaticText), spans_(spansOf(page->lines())) {}

QStringList AccessibleHelpPage::lines() const {
    return static_cast<const HelpPage*>(widget())->lines();
}

// The help's words as they are said, line by line; each is the end of its
// line on the page, the line's indent before it.
QList<AccessibleHelpPage::Span> AccessibleHelpPage::spansOf(const QStringList& shown) {
    const QStringList said = qStringOf(spokenHelp()).split(QLatin1Char('\n'));
    QList<Span> spans;
    int offset = 0;
    for (int line = 0; line < shown.size() && spans.size() < said.size(); ++line) {
        const QString& words = said[spans.size()];
        if (shown[line].endsWith(words)) {
            const auto length = static_cast<int>(words.size());
            spans.append({line, static_cast<int>(shown[line].size()) - length, offset, length});
            offset += length + 1;
        }
    }
    return spans;
}

QString AccessibleHelpPage::allText() const {
    return qStringOf(spokenHelpInOneLine());
}

QString AccessibleHelpPage::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? QString() : QAccessibleWidget::text(kind);
}

QPoint AccessibleHelpPage::lineOrigin(int line) const {
    return widget()->mapToGlobal(QPoint(0, line * HelpLinePitch));
}

// The space that joins two lines is drawn nowhere.
QRect AccessibleHelpPage::characterRect(int offset) const {
    const QStringList shown = lines();
    const QFontMetrics metrics(widget()->font());
    for (const Span& span : spans_) {
        if (offset >= span.offset && offset < span.offset + span.length) {
            const QString& line = shown[span.line];
            const int column = span.indent + offset - span.offset;
            return {lineOrigin(span.line) + QPoint(metrics.horizontalAdvance(line.left(column)), 0),
                    QSize(metrics.horizontalAdvance(line.at(column)), HelpLinePitch)};
        }
    }
    return {};
}

int AccessibleHelpPage::offsetAtPoint(const QPoint& point) const {
    const QPoint inPage = point - lineOrigin(0);
    if (inPage.x() < 0 || inPage.y() < 0) {
        return -1;
    }
    const int line = inPage.y() / HelpLinePitch;
    const QStringList shown = lines();
    const QFontMetrics metrics(widget()->font());
    for (const Span& span : spans_) {
        if (span.line != line) {
            continue;
        }
        int x = metrics.horizontalAdvance(shown[line].left(span.indent));
        for (int i = 0; i < span.length; ++i) {
            x += metrics.horizontalAdvance(shown[line].at(span.indent + i));
            if (inPage.x() < x) {
                return span.offset + i;
            }
        }
    }
    return -1;
}

} // namespace corvella
