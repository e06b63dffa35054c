// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AccessibleReadOnlyText.h"

#include <QList>

namespace corvella {

class HelpPage;

// The help page as static text, its words as they are said: the lines
// with words, their indents dropped, joined by spaces into one line, each
// character where the page draws it. The page has no name of its own. A
// screen reader reads the text whole as the page takes the focus; and a
// braille display shows a label's name before its text, with the cursor
// after the name, and pans no further than the end of a label's line, so
// a name, or a line of the text, would keep the first words, or the rest,
// off the display.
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
    // Where each of the page's lines with words stands in the text.
    struct Span {
        int line;   // the line on the page
        int indent; // the characters its words are drawn after
        int offset; // where its words begin in the text
        int length;
    };
    // The page's lines never change: the spans are found once.
    static QList<Span> spansOf(const QStringList& shown);
    QStringList lines() const;
    // The top-left corner of a line's first character, in the page.
    QPoint lineOrigin(int line) const;

    QList<Span> spans_;
};

} // namespace corvella
