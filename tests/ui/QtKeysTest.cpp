// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtKeys.h"
#include "CasePrinting.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace corvella {
namespace {

using testing::PrintTo;

struct QtKeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    // The text the key types and its XKB key code, which names its place.
    const char16_t* text;
    quint32 scanCode;
    KeyPress expected;
};

class QtKeys : public ::testing::TestWithParam<QtKeyCase> {};

TEST_P(QtKeys, AreNamedAsTheKeyRulesNameThem) {
    const QtKeyCase& c = GetParam();
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.scanCode, 0, 0,
                          QString::fromUtf16(c.text));
    const KeyPress press = keyPressOf(event);
    EXPECT_EQ(press.key, c.expected.key);
    EXPECT_EQ(press.letter, c.expected.letter);
    EXPECT_EQ(press.alt, c.expected.alt);
    EXPECT_EQ(press.command, c.expected.command);
}

constexpr KeyPress key(Key named) {
    return {named, 0, false, false};
}

constexpr KeyPress letter(char typed, bool alt = false, bool command = false) {
    return {Key::Letter, typed, alt, command};
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QtKeys,
    ::testing::Values(
        QtKeyCase{"Arrows", Qt::Key_Left, Qt::NoModifier, u"", 113, key(Key::Left)},
        QtKeyCase{"Return", Qt::Key_Return, Qt::NoModifier, u"\r", 36, key(Key::Return)},
        QtKeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, u"\r", 104, key(Key::Return)},
        QtKeyCase{"Space", Qt::Key_Space, Qt::NoModifier, u" ", 65, key(Key::Space)},
        QtKeyCase{"ShiftTabIsBacktab",
                  Qt::Key_Backtab,
                  Qt::ShiftModifier,
                  u"",
                  23,
                  {Key::Tab, 0, false, false}},
        QtKeyCase{"AltAlone", Qt::Key_Alt, Qt::AltModifier, u"", 64, {Key::Alt, 0, true, false}},
        QtKeyCase{"OtherKeys", Qt::Key_F5, Qt::NoModifier, u"", 71, key(Key::Other)},
        QtKeyCase{"SmallLetter", Qt::Key_G, Qt::NoModifier, u"g", 42, letter('G')},
        QtKeyCase{"CapitalLetter", Qt::Key_G, Qt::ShiftModifier, u"G", 42, letter('G')},
        QtKeyCase{"AltLetter", Qt::Key_G, Qt::AltModifier, u"g", 42, letter('G', true)},
        QtKeyCase{"ControlLetterIsACommand", Qt::Key_A, Qt::ControlModifier, u"\x01", 38,
                  letter('A', false, true)},
        QtKeyCase{"MetaLetterIsACommand", Qt::Key_A, Qt::MetaModifier, u"a", 38,
                  letter('A', false, true)},
        // On a French keyboard the key in Q's place types A, and A it is.
        QtKeyCase{"LetterTheLayoutTypes", Qt::Key_A, Qt::AltModifier, u"a", 24, letter('A', true)},
        // A Russian keyboard types Ф in A's place: its place names it.
        QtKeyCase{"CyrillicByItsPlace", 0x0424, Qt::AltModifier, u"ф", 38, letter('A', true)},
        QtKeyCase{"GreekByItsPlace", 0x03a9, Qt::NoModifier, u"ω", 55, letter('V')},
        // A letter of another script off the three rows of letters names
        // none.
        QtKeyCase{"OtherLetterElsewhere", 0x0416, Qt::NoModifier, u"ж", 47, key(Key::Other)}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace corvella
