// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace corvella {

// The help page's lines, from the top.
QStringList helpPageLines();

// Every text the window draws itself: the menu captions, the help page, the
// result messages and the result box's button. The fonts built into the
// program hold every character of them.
QStringList windowTexts();

} // namespace corvella
