// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints every text the window draws, in UTF-8: the characters that the fonts
// built into the program must hold (tools/make_font_subsets.sh reads them).
#include "WindowText.h"

#include <cstdio>

int main() {
    for (const QString& text : corvella::windowTexts()) {
        std::puts(text.toUtf8().constData());
    }
    return 0;
}
