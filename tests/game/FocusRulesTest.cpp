// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusRules.h"
#include "CasePrinting.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

using testing::PrintTo;

using enum FocusEvent;
constexpr auto Desktop = ReaderStack::Desktop;
constexpr auto Browser = ReaderStack::Browser;

FocusOutcome outcome(FocusGoes goes, WordsGo words, bool withPoint,
                     FocusFrame frame = FocusFrame::AsItWas) {
    return {.goes = goes, .words = words, .withPoint = withPoint, .frame = frame};
}

struct FocusCase {
    const char* name;
    FocusContext context;
    FocusOutcome expected;
};

class Focus : public ::testing::TestWithParam<FocusCase> {};

TEST_P(Focus, GoesWhereTheRulesSay) {
    const FocusCase& c = GetParam();
    const FocusOutcome got = focusOutcome(c.context);
    EXPECT_EQ(static_cast<int>(got.goes), static_cast<int>(c.expected.goes));
    EXPECT_EQ(static_cast<int>(got.words), static_cast<int>(c.expected.words));
    EXPECT_EQ(got.withPoint, c.expected.withPoint);
    EXPECT_EQ(static_cast<int>(got.frame), static_cast<int>(c.expected.frame));
}

using enum FocusGoes;
using enum WordsGo;

INSTANTIATE_TEST_SUITE_P(
    Cases, Focus,
    ::testing::Values(
        // At start-up the help is read by the focus: the window's help page
        // has it, the page's board takes it under the help, named with it.
        FocusCase{"WindowReadsItsHelpPageAtStartUp",
                  {.event = StartUp, .was = FocusPlace::HelpPage, .helpShown = true},
                  outcome(ToHelpPage, InFocusName, false)},
        FocusCase{
            "PageBoardTakesTheFocusNamedWithTheHelp",
            {.event = StartUp, .was = FocusPlace::Elsewhere, .helpShown = true, .stack = Browser},
            outcome(ToBoard, InFocusName, true)},
        FocusCase{"AFocusGivenElsewhereAtStartUpStaysAndHearsTheHelp",
                  {.event = StartUp, .was = FocusPlace::Board, .helpShown = true, .stack = Browser},
                  outcome(Stays, Announced, false)},
        // The help hidden: from the help page the focus goes to the board,
        // and is said by its arrival; where the board kept it, the point is
        // said with the words. A key shows the frame, a click none.
        FocusCase{"KeyOnTheWindowsHelpPage",
                  {.event = HelpHidden, .was = FocusPlace::HelpPage},
                  outcome(ToPoint, Announced, false, FocusFrame::Shown)},
        FocusCase{"ClickOnTheWindowsHelpPage",
                  {.event = HelpHidden, .was = FocusPlace::HelpPage, .byClick = true},
                  outcome(ToPoint, Announced, false, FocusFrame::Hidden)},
        FocusCase{"KeyOnThePagesHelpPage",
                  {.event = HelpHidden, .was = FocusPlace::HelpPage, .stack = Browser},
                  outcome(ToBoard, Announced, false, FocusFrame::Shown)},
        FocusCase{
            "ClickOnThePageWhileNothingHasTheFocus",
            {.event = HelpHidden, .was = FocusPlace::Elsewhere, .byClick = true, .stack = Browser},
            outcome(ToBoard, Announced, false, FocusFrame::Hidden)},
        FocusCase{
            "ClickOverTheBoardThatKeptTheFocus",
            {.event = HelpHidden, .was = FocusPlace::Board, .byClick = true, .stack = Browser},
            outcome(Stays, Announced, true, FocusFrame::Hidden)},
        FocusCase{"KeyAfterTabToTheWindowsBoard",
                  {.event = HelpHidden, .was = FocusPlace::Board, .stack = Desktop},
                  outcome(Stays, Announced, true, FocusFrame::Shown)},
        // The help command: the page takes the focus to be read.
        FocusCase{
            "HelpCommand",
            {.event = HelpShown, .was = FocusPlace::Board, .helpShown = true, .stack = Browser},
            outcome(ToHelpPage, InFocusName, false)},
        // Other commands: the menus give the focus back; on the page the
        // point takes it back named with the words, unless the help page
        // still covers the board.
        FocusCase{"WindowCommandIsAnnouncedOnceTheKeysAreBack",
                  {.event = MenuCommand, .was = FocusPlace::Board},
                  outcome(Stays, Announced, false)},
        FocusCase{"PageCommandNamesThePoint",
                  {.event = MenuCommand, .was = FocusPlace::HelpPage, .stack = Browser},
                  outcome(ToPoint, InFocusName, true)},
        FocusCase{"PageCommandUnderTheHelpPage",
                  {.event = MenuCommand,
                   .was = FocusPlace::HelpPage,
                   .helpShown = true,
                   .stack = Browser},
                  outcome(Stays, Announced, false)},
        // On the board the focus stays.
        FocusCase{"WindowMove", {.event = Move}, outcome(Stays, Announced, false)},
        FocusCase{"PageMoveOnThePoint",
                  {.event = Move, .stack = Browser},
                  outcome(Stays, OnPoint, false)},
        FocusCase{
            "WindowQuietKeySaysThePoint", {.event = QuietKey}, outcome(Stays, Announced, true)},
        FocusCase{"PageQuietKeySaysThePoint",
                  {.event = QuietKey, .stack = Browser},
                  outcome(Stays, OnPoint, true)},
        FocusCase{"TabOnTheWindowsBoardSaysThePointFramed",
                  {.event = TabOnBoard},
                  outcome(Stays, Announced, true, FocusFrame::Shown)},
        // The result box closed: the board takes the focus back, its frame
        // as the keys left it.
        FocusCase{"WindowResultClosed",
                  {.event = ResultClosed, .was = FocusPlace::Elsewhere},
                  outcome(ToPoint, Announced, false)},
        FocusCase{"PageResultClosed",
                  {.event = ResultClosed, .was = FocusPlace::Elsewhere, .stack = Browser},
                  outcome(ToBoard, InFocusName, true)},
        FocusCase{"PageFocusBackFromTheBrowser",
                  {.event = FocusBack, .was = FocusPlace::Elsewhere, .stack = Browser},
                  outcome(ToBoard, Nowhere, true)}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// Every context, for the rules that hold across the table.
template <typename Check> void forEveryContext(Check check) {
    for (int event = 0; event < FocusEventCount; ++event) {
        for (int place = 0; place < FocusPlaceCount; ++place) {
            for (int stack = 0; stack < ReaderStackCount; ++stack) {
                for (const bool help : {false, true}) {
                    for (const bool click : {false, true}) {
                        check(FocusContext{.event = static_cast<FocusEvent>(event),
                                           .was = static_cast<FocusPlace>(place),
                                           .helpShown = help,
                                           .byClick = click,
                                           .stack = static_cast<ReaderStack>(stack)});
                    }
                }
            }
        }
    }
}

// A mouse player never sees the frame that a click brought, and a focus
// that a browser's screen reader reaches from outside the board is never a
// bare point, whose whole row it would read, unless its name says what
// happened.
TEST(FocusRules, HoldAcrossEveryContext) {
    forEveryContext([](const FocusContext& context) {
        const FocusOutcome got = focusOutcome(context);
        SCOPED_TRACE(::testing::Message() << "event " << static_cast<int>(context.event) << " was "
                                          << static_cast<int>(context.was) << " stack "
                                          << static_cast<int>(context.stack) << " help "
                                          << context.helpShown << " click " << context.byClick);
        if (context.byClick) {
            EXPECT_NE(static_cast<int>(got.frame), static_cast<int>(FocusFrame::Shown));
        }
        if (context.stack == ReaderStack::Browser && got.goes == ToPoint) {
            EXPECT_EQ(static_cast<int>(got.words), static_cast<int>(InFocusName));
        }
        // Words said where the focus moves are the focus's, not said over it.
        if (got.goes != Stays && got.withPoint) {
            EXPECT_NE(static_cast<int>(got.words), static_cast<int>(Announced));
        }
        // The desktop has no board as a whole to take the focus.
        if (context.stack == ReaderStack::Desktop) {
            EXPECT_NE(static_cast<int>(got.goes), static_cast<int>(ToBoard));
        }
    });
}

} // namespace
} // namespace corvella
