// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowText.h"

#include "HelpText.h"
#include "MenuDesign.h"
#include "ResultMessages.h"

namespace corvella {

QStringList windowTexts() {
    QStringList texts = menuCaptions();
    texts << helpText() << QString::fromUtf8(YouWin) << QString::fromUtf8(YouLose)
          << QString::fromUtf8(Draw) << resultButtonText();
    return texts;
}

} // namespace corvella
