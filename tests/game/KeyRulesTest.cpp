// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyRules.h"
#include "CasePrinting.h"
#include "MenuDesign.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

using testing::PrintTo;

constexpr unsigned bit(MenuItem item) {
    return 1U << static_cast<unsigned>(item);
}

// The enabled items before the first Start, and during a game after a
// stone.
constexpr unsigned AtStartUp = ~(bit(MenuItem::mnuBack) | bit(MenuItem::mnuComeback));
constexpr unsigned DuringAGame =
    bit(MenuItem::mnuClear) | bit(MenuItem::munHelp) | bit(MenuItem::mnuBack);

KeyPress press(Key key) {
    return {.key = key};
}
KeyPress letter(char typed) {
    return {.key = Key::Letter, .letter = typed};
}
KeyPress alt(char typed) {
    return {.key = Key::Letter, .letter = typed, .alt = true};
}

KeyContext board(int cell, bool help = false) {
    return {.helpShown = help, .focusedCell = cell, .enabledItems = DuringAGame};
}
KeyContext stoneAt(int cell) {
    return {.focusedCell = cell, .focusedHoldsStone = true, .enabledItems = DuringAGame};
}
KeyContext menu(int open, int active, unsigned enabled = AtStartUp) {
    return {.openMenu = open, .activeItem = active, .enabledItems = enabled};
}
KeyContext title(int menuIndex) {
    return {.menuTitle = menuIndex, .enabledItems = AtStartUp};
}

KeyAction effect(KeyEffect what) {
    return {.effect = what};
}
KeyAction opens(int menuIndex) {
    return {.effect = KeyEffect::OpenMenu, .menu = menuIndex, .item = 0};
}
KeyAction activates(int menuIndex, int item) {
    return {.effect = KeyEffect::ActivateItem, .menu = menuIndex, .item = item};
}
KeyAction chooses(MenuItem item) {
    return {.effect = KeyEffect::ChooseItem, .command = item};
}
KeyAction movesTo(int cell) {
    return {.effect = KeyEffect::MoveFocus, .cell = cell};
}
KeyAction saysItem(int menuIndex, int item, MenuItem command) {
    return {.effect = KeyEffect::SayItem, .menu = menuIndex, .item = item, .command = command};
}
KeyAction saysPoint(int cell) {
    return {.effect = KeyEffect::SayPoint, .cell = cell};
}

struct KeyCase {
    const char* name;
    KeyContext context;
    KeyPress press;
    KeyAction expected;
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, DoWhatTheRulesSay) {
    const KeyCase& c = GetParam();
    const KeyAction action = keyAction(c.press, c.context);
    EXPECT_EQ(static_cast<int>(action.effect), static_cast<int>(c.expected.effect));
    EXPECT_EQ(action, c.expected);
}

// Menu 0 is Game (Start, Clear, Help), 1 Order, 3 Action (Take back,
// Restore), 4 Opponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    ::testing::Values(
        // The result box: Return and Escape close it, its button sees to the rest.
        KeyCase{"ReturnClosesTheResult",
                {.resultShown = true, .focusedCell = 112},
                press(Key::Return),
                effect(KeyEffect::CloseResult)},
        KeyCase{"EscapeClosesTheResult",
                {.resultShown = true},
                press(Key::Escape),
                effect(KeyEffect::CloseResult)},
        KeyCase{"SpaceIsTheResultButtons",
                {.resultShown = true},
                press(Key::Space),
                effect(KeyEffect::PassOn)},
        KeyCase{
            "NoMenuOpensOverTheResult", {.resultShown = true}, alt('G'), effect(KeyEffect::PassOn)},
        // Alt and a letter open a menu from anywhere, Alt alone leaves the menus.
        KeyCase{"AltGOpensTheGameMenu", board(112), alt('G'), opens(0)},
        KeyCase{"AltEOpensTheOpponentMenu", board(112, true), alt('E'), opens(4)},
        KeyCase{"AltOOverAnOpenMenu", menu(0, 1), alt('O'), opens(1)},
        KeyCase{"AltWithAnotherLetterIsNotTheGames", board(112), alt('X'),
                effect(KeyEffect::PassOn)},
        KeyCase{"AltAloneClosesTheMenus",
                menu(0, 0),
                {.key = Key::Alt, .alt = true},
                effect(KeyEffect::LeaveMenuBar)},
        KeyCase{"CtrlIsNeverTheGames",
                menu(0, 0),
                {.key = Key::Down, .command = true},
                effect(KeyEffect::PassOn)},
        // In an open menu the arrows go round and stop on unavailable items.
        KeyCase{"DownStopsOnADisabledItem", menu(3, -1), press(Key::Down), activates(3, 0)},
        KeyCase{"DownGoesRound", menu(0, 2), press(Key::Down), activates(0, 0)},
        KeyCase{"UpGoesRound", menu(0, 0), press(Key::Up), activates(0, 2)},
        KeyCase{"UpFromNoItemTakesTheLast", menu(0, -1), press(Key::Up), activates(0, 2)},
        KeyCase{"RightOpensTheNextMenu", menu(0, 1), press(Key::Right), opens(1)},
        KeyCase{"LeftGoesRoundToTheLastMenu", menu(0, 1), press(Key::Left), opens(4)},
        KeyCase{"EscapeGoesBackToTheMenuBar",
                menu(1, 0),
                press(Key::Escape),
                {.effect = KeyEffect::CloseMenu, .menu = 1}},
        KeyCase{"ReturnChoosesTheActiveItem", menu(0, 0), press(Key::Return),
                chooses(MenuItem::mnuStart)},
        KeyCase{"SpaceChoosesTheActiveItem", menu(0, 2), press(Key::Space),
                chooses(MenuItem::munHelp)},
        KeyCase{"ReturnOnADisabledItemSaysItUnavailable", menu(3, 0), press(Key::Return),
                saysItem(3, 0, MenuItem::mnuBack)},
        KeyCase{"ReturnWithNoActiveItemDoesNothing", menu(0, -1), press(Key::Return),
                effect(KeyEffect::Nothing)},
        KeyCase{"ALetterChoosesItsItem", menu(1, 0), letter('A'), chooses(MenuItem::mnuAfter)},
        KeyCase{"EInTheGameMenuIsClear", menu(0, 0), letter('E'), chooses(MenuItem::mnuClear)},
        KeyCase{"HelpHasNoLetter", menu(0, 0), letter('P'), effect(KeyEffect::Nothing)},
        KeyCase{"TheLetterOfADisabledItemOnlyHighlightsIt", menu(1, 0, DuringAGame), letter('A'),
                activates(1, 1)},
        KeyCase{"TheLetterOfTheHighlightedDisabledItemSaysItUnavailable", menu(3, 0, AtStartUp),
                letter('B'), saysItem(3, 0, MenuItem::mnuBack)},
        KeyCase{"TheLetterOfTheHighlightedEnabledItemChoosesIt", menu(3, 0, DuringAGame),
                letter('B'), chooses(MenuItem::mnuBack)},
        KeyCase{"TabStaysInTheMenu", menu(0, 0), press(Key::Tab), effect(KeyEffect::Nothing)},
        // A title with its list closed.
        KeyCase{"DownOpensTheTitlesMenu", title(2), press(Key::Down), opens(2)},
        KeyCase{"ReturnOpensTheTitlesMenu", title(0), press(Key::Return), opens(0)},
        KeyCase{"RightMovesAlongTheBar",
                title(4),
                press(Key::Right),
                {.effect = KeyEffect::FocusTitle, .menu = 0}},
        KeyCase{"ALetterOpensItsMenu", title(0), letter('M'), opens(3)},
        KeyCase{"EscapeLetsGoOfTheBar", title(1), press(Key::Escape),
                effect(KeyEffect::LeaveMenuBar)},
        KeyCase{"TabLeavesATitle", title(0), press(Key::Tab), effect(KeyEffect::PassOn)},
        // The help page takes its three keys before the board.
        KeyCase{"ReturnHidesTheHelpPage", board(112, true), press(Key::Return),
                effect(KeyEffect::HideHelp)},
        KeyCase{"SpaceHidesTheHelpPage", board(0, true), press(Key::Space),
                effect(KeyEffect::HideHelp)},
        KeyCase{"EscapeHidesTheHelpPageAwayFromTheBoard",
                {.helpShown = true},
                press(Key::Escape),
                effect(KeyEffect::HideHelp)},
        KeyCase{"ArrowsMoveUnderTheHelpPage", board(112, true), press(Key::Up), movesTo(97)},
        KeyCase{"AltReturnLeavesTheHelpPage",
                board(112, true),
                {.key = Key::Return, .alt = true},
                effect(KeyEffect::PassOn)},
        // The board: the arrows stop at the edges and never wrap.
        KeyCase{"ReturnPlacesAStone",
                board(112),
                press(Key::Return),
                {.effect = KeyEffect::PlaceStone, .cell = 112}},
        KeyCase{"SpacePlacesAStone",
                board(7),
                press(Key::Space),
                {.effect = KeyEffect::PlaceStone, .cell = 7}},
        KeyCase{"DownMovesARowDown", board(112), press(Key::Down), movesTo(127)},
        KeyCase{"RightMovesAColumnRight", board(112), press(Key::Right), movesTo(113)},
        // An arrow at the edge, and a stone on a stone, say the point again.
        KeyCase{"LeftStopsAtTheFirstColumn", board(30), press(Key::Left), saysPoint(30)},
        KeyCase{"RightStopsAtTheLastColumn", board(44), press(Key::Right), saysPoint(44)},
        KeyCase{"UpStopsAtTheTopRow", board(5), press(Key::Up), saysPoint(5)},
        KeyCase{"DownStopsAtTheBottomRow", board(224), press(Key::Down), saysPoint(224)},
        KeyCase{"SpaceOnAStone", stoneAt(112), press(Key::Space), saysPoint(112)},
        KeyCase{"ReturnOnAStone", stoneAt(7), press(Key::Return), saysPoint(7)},
        KeyCase{"ArrowsLeaveAStone", stoneAt(112), press(Key::Left), movesTo(111)},
        KeyCase{"TabLeavesTheBoard", board(112), press(Key::Tab), effect(KeyEffect::PassOn)},
        KeyCase{"ShiftlessLetterIsNotTheBoards", board(112), letter('S'),
                effect(KeyEffect::PassOn)},
        KeyCase{"NothingFocusedIsNotTheGames", {}, press(Key::Return), effect(KeyEffect::PassOn)}),
    [](const auto& info) { return info.param.name; });

// Each menu's and item's letter is found by the same parsing the menu bar
// shows them with.
TEST(Keys, EveryAccessKeyOpensOrChoosesItsOwnEntry) {
    for (int menuIndex = 0; menuIndex < static_cast<int>(MenuBar.size()); ++menuIndex) {
        const MenuDesign& design = MenuBar[static_cast<std::size_t>(menuIndex)];
        EXPECT_EQ(keyAction(alt(accessKey(design.caption)), {}), opens(menuIndex));
        for (const ItemDesign& entry : design.items) {
            if (accessKey(entry.caption()) != 0) {
                EXPECT_EQ(keyAction(letter(accessKey(entry.caption())), menu(menuIndex, 0, ~0U)),
                          chooses(entry.item))
                    << entry.name;
            }
        }
    }
}

TEST(PointReading, AStoneIsToldEverywhereAndTheFocusedPointExactly) {
    // focused, takes stones, holds a stone
    EXPECT_EQ(pointReading(false, true, true), PointReading::Unavailable);
    EXPECT_EQ(pointReading(false, false, true), PointReading::Unavailable);
    EXPECT_EQ(pointReading(true, true, true), PointReading::Unavailable);
    EXPECT_EQ(pointReading(true, false, false), PointReading::Unavailable);
    EXPECT_EQ(pointReading(true, true, false), PointReading::Available);
    EXPECT_EQ(pointReading(false, true, false), PointReading::Unstated);
    EXPECT_EQ(pointReading(false, false, false), PointReading::Unstated);
}

TEST(MenuCaption, ReadsTheAccessKeyOnce) {
    EXPECT_EQ(accessKey(" 游戏(&G)"), 'G');
    EXPECT_EQ(accessKey("先手(&f)"), 'F');
    EXPECT_EQ(accessKey("帮助(P)"), 0);
    EXPECT_EQ(accessKey("&"), 0);
    EXPECT_EQ(shownCaption("  先后(&O)"), "  先后(O)");
    EXPECT_EQ(shownCaption("帮助(P)"), "帮助(P)");
    EXPECT_EQ(commandWords("  动作(&M)"), "动作");
    EXPECT_EQ(commandWords(MenuItem::mnuStart), "开始");
    EXPECT_EQ(commandWords(MenuItem::mnuBack), "悔棋");
}

} // namespace
} // namespace corvella
