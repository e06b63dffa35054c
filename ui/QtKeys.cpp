// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtKeys.h"

#include <QChar>

#include <array>
#include <string_view>

namespace corvella {
namespace {

// The letters of an American keyboard by the keys' XKB key codes (the
// evdev code plus 8), which Qt gives as the native scan code on X11 and
// Wayland: three rows, from Q, A and Z.
struct LetterRow {
    quint32 firstCode;
    const char* letters;
};

constexpr std::array<LetterRow, 3> LetterRows{
    {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}}};

char letterAtPlace(quint32 scanCode) {
    for (const LetterRow& row : LetterRows) {
        const std::string_view letters = row.letters;
        if (scanCode >= row.firstCode && scanCode < row.firstCode + letters.size()) {
            return letters[scanCode - row.firstCode];
        }
    }
    return 0;
}

char letterOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<char>('A' + (key - Qt::Key_A));
    }
    // A key that types a letter of another script is named by that letter
    // (Qt's key code is its upper case); the keys Qt names itself lie above
    // every character.
    const bool otherLetter =
        key > 0x7f && key <= 0xffff && QChar(static_cast<char16_t>(key)).isLetter();
    return otherLetter ? letterAtPlace(event.nativeScanCode()) : 0;
}

Key keyOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Return;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Alt:
        return Key::Alt;
    default:
        return Key::Other;
    }
}

} // namespace

KeyPress keyPressOf(const QKeyEvent& event) {
    KeyPress press;
    // Qt leaves Alt out of its own press's modifiers; a browser counts it,
    // and the key rules take it as held.
    press.alt = (event.modifiers() & Qt::AltModifier) != 0 || event.key() == Qt::Key_Alt;
    press.command = (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    press.letter = letterOf(event);
    press.key = press.letter != 0 ? Key::Letter : keyOf(event.key());
    return press;
}

} // namespace corvella
