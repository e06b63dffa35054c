// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BundledFonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace corvella {

void loadBundledFonts() {
    static const bool loaded = [] {
        for (const char* file :
             {":/fonts/CorvellaSansCJKsc.otf", ":/fonts/CorvellaMonoCJKsc.otf"}) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        // Every character, Latin ones too, comes from Corvella Sans CJK SC
        // by name: left to the system's fonts they would be drawn from
        // whichever faces its font set-up prefers, for Chinese often a
        // Japanese face with other glyph shapes. The hinting is chosen here
        // for the same reason: light hinting, as Debian's font set-up asks
        // for, whatever the set-up says.
        QFont font = QApplication::font();
        font.setFamilies({QStringLiteral("Corvella Sans CJK SC")});
        font.setHintingPreference(QFont::PreferVerticalHinting);
        QApplication::setFont(font);
        return true;
    }();
    (void)loaded;
}

} // namespace corvella
