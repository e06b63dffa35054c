// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowText.h"

#include "HelpText.h"
#include "MenuDesign.h"
#include "QtText.h"
#include "ResultMessages.h"
#include "WindowGeometry.h"

#include <iterator>
#include <string_view>

namespace corvella {

static_assert(std::size(HelpLines) * HelpLinePitch <= HelpPageSize,
              "each of the help page's lines has its pitch on the page");

QStringList helpPageLines() {
    QStringList lines;
    for (std::string_view line : HelpLines) {
        lines << qStringOf(line);
    }
    return lines;
}

QStringList windowTexts() {
    QStringList texts;
    for (const MenuDesign& design : MenuBar) {
        texts << qStringOf(design.caption);
        for (const ItemDesign& entry : design.items) {
            texts << qStringOf(entry.caption());
        }
    }
    texts << helpPageLines();
    for (const char* text : {YouWin, YouLose, Draw, ResultButton}) {
        texts << QString::fromUtf8(text);
    }
    return texts;
}

} // namespace corvella
