// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvella {

// What a front end does after each event, for every front end: where the
// focus goes, where the words that tell the event go, whether the point is
// said with them, and whether the point's dotted frame shows. The window and
// the page say what happened and where the focus was, and carry out the
// FocusOutcome.

enum class FocusEvent {
    // The window has come up with the help page over the board; the words
    // are the help as it is said.
    StartUp,
    // A key or a click hid the help page; the words are "帮助已隐藏".
    HelpHidden,
    // The help command showed the help page, which is read as it is.
    HelpShown,
    // Any other command chosen in a menu; the words are what it did.
    MenuCommand,
    // A stone placed, and the computer's reply; the words are the moves.
    Move,
    // A key refused on the point that keeps the focus (an arrow at the edge,
    // a stone on a stone): the point is said again, without other words.
    QuietKey,
    // Tab on the board where it is the only tab stop, so the focus stays.
    TabOnBoard,
    // The result box closed and the board cleared; the words tell the
    // clearing.
    ResultClosed,
    // The focus back on a point from the browser's own controls.
    FocusBack,
};
inline constexpr int FocusEventCount = static_cast<int>(FocusEvent::FocusBack) + 1;

// Where the focus was as the event came: on the board (a point, or the
// board as a whole), on the help page, on the menu bar, or elsewhere (the
// page itself, the result box).
enum class FocusPlace { Board, HelpPage, MenuBar, Elsewhere };
inline constexpr int FocusPlaceCount = static_cast<int>(FocusPlace::Elsewhere) + 1;

// The two screen-reader stacks, which need some things told otherwise: the
// desktop's toolkit, which tells each widget's focus and its notifications,
// and the browsers, where a screen reader that comes to a point from outside
// the board reads the point's whole row, and drops a live region's words
// behind a flood of events but never a focus.
enum class ReaderStack { Desktop, Browser };
inline constexpr int ReaderStackCount = static_cast<int>(ReaderStack::Browser) + 1;

struct FocusContext {
    FocusEvent event = FocusEvent::Move;
    FocusPlace was = FocusPlace::Board;
    // The help page shows once the event has been handled.
    bool helpShown = false;
    // A click (a mouse's or a touch) rather than a key brought the event.
    bool byClick = false;
    ReaderStack stack = ReaderStack::Desktop;
};

enum class FocusGoes {
    // Where it is, or where the closing menus give it back.
    Stays,
    // To the board's point last reached by keys (at first the centre).
    ToPoint,
    // To the board as a whole, named with its point.
    ToBoard,
    // To the help page, which is read as it takes it.
    ToHelpPage,
};
inline constexpr int FocusGoesCount = static_cast<int>(FocusGoes::ToHelpPage) + 1;

enum class WordsGo {
    // Nowhere: the event has no words of its own.
    Nowhere,
    // Announced, without moving the focus.
    Announced,
    // On the point that keeps the focus, read as a change to it, where the
    // stack reads that; announced otherwise.
    OnPoint,
    // In the name of what takes the focus, before its own, so that a screen
    // reader behind a flood of events still hears them.
    InFocusName,
};
inline constexpr int WordsGoCount = static_cast<int>(WordsGo::InFocusName) + 1;

enum class FocusFrame {
    // As the last key or click left it.
    AsItWas,
    Shown,
    Hidden,
};
inline constexpr int FocusFrameCount = static_cast<int>(FocusFrame::Hidden) + 1;

struct FocusOutcome {
    FocusGoes goes = FocusGoes::Stays;
    WordsGo words = WordsGo::Announced;
    // The point that has the focus is said in one line after the words.
    bool withPoint = false;
    FocusFrame frame = FocusFrame::AsItWas;

    friend bool operator==(const FocusOutcome&, const FocusOutcome&) = default;
};

FocusOutcome focusOutcome(const FocusContext& context);

} // namespace corvella
