// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowText.h"

#include "HelpText.h"
#include "MenuDesign.h"
#include "ResultMessages.h"

namespace corvella {

QStringList windowTexts() {
    QStringList texts;
    for (const MenuDesign& design : MenuBar) {
        texts << QString::fromUtf8(design.caption);
        for (const ItemDesign& entry : design.items) {
            texts << QString::fromUtf8(entry.caption);
        }
    }
    texts << QString::fromStdString(helpText());
    for (const char* text : {YouWin, YouLose, Draw, ResultButton}) {
        texts << QString::fromUtf8(text);
    }
    return texts;
}

} // namespace corvella
