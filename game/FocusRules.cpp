// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusRules.h"

#include <optional>

namespace corvella {
namespace {

// A key shows the point's frame and a click hides it, as after any key or
// click on the board.
enum class FrameRule { AsItWas, ByInput };

// One row of the table; a column left empty matches anything.
struct FocusRow {
    FocusEvent event;
    std::optional<FocusPlace> was;
    std::optional<bool> helpShown;
    std::optional<ReaderStack> stack;
    FocusGoes goes;
    WordsGo words;
    bool withPoint;
    FrameRule frame;
};

using enum FocusEvent;
using enum FocusGoes;
using enum WordsGo;
using enum FrameRule;
constexpr auto Any = std::nullopt;
constexpr auto Desktop = ReaderStack::Desktop;
constexpr auto Browser = ReaderStack::Browser;

// The first row that matches holds. Why the stacks differ:
// - A browser's screen reader coming to a point from outside the board may
//   read the point's whole row; coming to the board, it reads the board's
//   name, which carries the point and the words.
// - It drops a live region's words behind a flood of events (Clear with
//   many stones, the board emptied as the result box closes), but never a
//   focus: the words go in the focus's name. The window's notifications are
//   told once the keys are back and a flood has been cut short.
// - The words of a move go on the point itself, where a browser's screen
//   reader says a change at once; a live region's words it reads after a
//   pause that the next key takes away.
// - The window's help page has the focus as the window comes up, told
//   again once the screen reader is heard; the page's board takes it under
//   the help page, named with the help, so that a screen reader still
//   loading the page stays with a control that takes its own keys. A focus
//   the user has given elsewhere stays there.
// clang-format off
constexpr FocusRow Table[] = {
    // event        was                   help  stack    goes        words        point  frame
    {StartUp,      FocusPlace::HelpPage,  Any,  Any,     ToHelpPage, InFocusName, false, AsItWas},
    {StartUp,      FocusPlace::Elsewhere, Any,  Browser, ToBoard,    InFocusName, true,  AsItWas},
    {StartUp,      Any,                   Any,  Any,     Stays,      Announced,   false, AsItWas},
    {HelpHidden,   FocusPlace::Board,     Any,  Any,     Stays,      Announced,   true,  ByInput},
    {HelpHidden,   Any,                   Any,  Desktop, ToPoint,    Announced,   false, ByInput},
    {HelpHidden,   Any,                   Any,  Browser, ToBoard,    Announced,   false, ByInput},
    {HelpShown,    Any,                   Any,  Any,     ToHelpPage, InFocusName, false, AsItWas},
    {MenuCommand,  Any,                   true, Any,     Stays,      Announced,   false, AsItWas},
    {MenuCommand,  Any,                   Any,  Desktop, Stays,      Announced,   false, AsItWas},
    {MenuCommand,  Any,                   Any,  Browser, ToPoint,    InFocusName, true,  AsItWas},
    {Move,         Any,                   Any,  Desktop, Stays,      Announced,   false, AsItWas},
    {Move,         Any,                   Any,  Browser, Stays,      OnPoint,     false, AsItWas},
    {QuietKey,     Any,                   Any,  Desktop, Stays,      Announced,   true,  AsItWas},
    {QuietKey,     Any,                   Any,  Browser, Stays,      OnPoint,     true,  AsItWas},
    {TabOnBoard,   Any,                   Any,  Any,     Stays,      Announced,   true,  ByInput},
    {ResultClosed, Any,                   Any,  Desktop, ToPoint,    Announced,   false, AsItWas},
    {ResultClosed, Any,                   Any,  Browser, ToBoard,    InFocusName, true,  AsItWas},
    {FocusBack,    Any,                   Any,  Desktop, Stays,      Nowhere,     false, AsItWas},
    {FocusBack,    Any,                   Any,  Browser, ToBoard,    Nowhere,     true,  AsItWas},
};
// clang-format on

template <typename T> constexpr bool matches(const std::optional<T>& column, T value) {
    return !column.has_value() || *column == value;
}

constexpr FocusFrame frameOf(FrameRule rule, bool byClick) {
    if (rule == ByInput) {
        return byClick ? FocusFrame::Hidden : FocusFrame::Shown;
    }
    return FocusFrame::AsItWas;
}

} // namespace

FocusOutcome focusOutcome(const FocusContext& context) {
    for (const FocusRow& row : Table) {
        if (row.event == context.event && matches(row.was, context.was) &&
            matches(row.helpShown, context.helpShown) && matches(row.stack, context.stack)) {
            return {.goes = row.goes,
                    .words = row.words,
                    .withPoint = row.withPoint,
                    .frame = frameOf(row.frame, context.byClick)};
        }
    }
    return {};
}

} // namespace corvella
