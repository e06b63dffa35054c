// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowText.h"

#include "HelpText.h"
#include "MenuDesign.h"
#include "ResultMessages.h"

#include <string_view>

namespace corvella {

QStringList helpPageLines() {
    QStringList lines;
    for (std::string_view line : HelpLines) {
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    }
    return lines;
}

QStringList windowTexts() {
    QStringList texts;
    for (const MenuDesign& design : MenuBar) {
        texts << QString::fromUtf8(design.caption);
        for (const ItemDesign& entry : design.items) {
            texts << QString::fromUtf8(entry.caption);
        }
    }
    texts << helpPageLines();
    for (const char* text : {YouWin, YouLose, Draw, ResultButton}) {
        texts << QString::fromUtf8(text);
    }
    return texts;
}

} // namespace corvella
