// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardForm.h"
#include "WindowText.h"

#include <QApplication>
#include <QRawFont>

#include <gtest/gtest.h>

// The fonts built into the program must hold every character the window
// draws; a text changed without running tools/make_font_subsets.sh fails here.
namespace corvella {
namespace {

QString missingCharacters(const QString& file, const QStringList& texts) {
    const QRawFont font(file, 12);
    if (!font.isValid()) {
        return QStringLiteral("<no font>");
    }
    QString missing;
    for (const QString& text : texts) {
        for (const QChar c : text) {
            const bool drawn =
                c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QLatin1Char('&');
            if (drawn && !font.supportsCharacter(c) && !missing.contains(c)) {
                missing += c;
            }
        }
    }
    return missing;
}

TEST(BundledFonts, HoldEveryCharacterTheWindowDraws) {
    const QStringList texts = windowTexts();
    // The texts are the window's own: its menus, help page and messages.
    for (const QString& line : helpPageLines()) {
        EXPECT_TRUE(texts.contains(line)) << line.toStdString();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("确定")));
    EXPECT_TRUE(texts.contains(QStringLiteral("您赢了!")));
    EXPECT_TRUE(texts.contains(QStringLiteral("  对手(&E)")));

    EXPECT_EQ(missingCharacters(QStringLiteral(":/fonts/CorvellaSansCJKsc.otf"), texts), QString());
    EXPECT_EQ(missingCharacters(QStringLiteral(":/fonts/CorvellaMonoCJKsc.otf"), texts), QString());
    // A character the window never draws is not in them.
    EXPECT_FALSE(QRawFont(QStringLiteral(":/fonts/CorvellaSansCJKsc.otf"), 12)
                     .supportsCharacter(QChar(0x9F8D)));
}

TEST(BundledFonts, NameTheFacesTheWindowAsksFor) {
    const BoardForm form;
    EXPECT_EQ(QRawFont(QStringLiteral(":/fonts/CorvellaMonoCJKsc.otf"), 12).familyName(),
              QStringLiteral("Corvella Mono CJK SC"));
    EXPECT_EQ(QRawFont(QStringLiteral(":/fonts/CorvellaSansCJKsc.otf"), 12).familyName(),
              QStringLiteral("Corvella Sans CJK SC"));
    EXPECT_TRUE(QApplication::font().families().contains(QStringLiteral("Corvella Sans CJK SC")));
}

} // namespace
} // namespace corvella
