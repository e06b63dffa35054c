// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace corvella {

// The one button of the result box, in every locale.
inline QString resultButtonText() {
    return QStringLiteral("确定");
}

// Every text the window draws itself: the menu captions, the help page, the
// result messages and the result box's button. The fonts built into the
// program hold every character of them.
QStringList windowTexts();

} // namespace corvella
