// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTest.h"

#include <QMenuBar>

#include <gtest/gtest.h>

namespace corvella {
namespace {

using testing::MessageCloser;

// These tests choose menu items and click cells in a real window, then read back captions, checks,
// enabled states, stones and the game's state. The fixture's helpers turn a MenuItem into its
// QAction and sum up the settings and the board. Control runs from driver through the window to
// the game, and the checks compare what form shows with what its game holds. Settings have to be
// chosen before Start, since they stay disabled from then until Clear. Playing against the
// computer, a click that places a stone adds two moves; between two players it adds one.
class Menus : public testing::WindowTest {
protected:
    QAction* item(MenuItem i) const { return form.menuItem(i); }
    bool enabled(MenuItem i) const { return item(i)->isEnabled(); }
    bool checked(MenuItem i) const { return item(i)->isChecked(); }

    // True when the whole group agrees with on. A mix of enabled and disabled items gives false
    // for both arguments, so settingsEnabled(false) is a stronger check than
    // !settingsEnabled(true).
    bool settingsEnabled(bool on) const {
        for (MenuItem i : SettingsItems) {
            if (enabled(i) != on) {
                return false;
            }
        }
        return true;
    }

    // Counts from the pictures in the cells, not from MoveCount, so a move that is recorded but
    // not drawn makes a test fail.
    int stonesShown() const {
        int n = 0;
        for (int i = 0; i < CellCount; ++i) {
            n += form.cell(i)->picture() != nullptr;
        }
        return n;
    }

    // Made anew with the fixture, so seen starts empty in each test and its size is the number of
    // messages that test has caused.
    MessageCloser closer;
};

// The text is compared whole, with its "&" marker, so a changed access key fails just like a
// changed caption.
struct ItemLook {
    const char* name;
    QString text;
    bool checked;
    bool enabled;
};

// Items are listed in the order the menu shows them, because the test pairs them with the menu's
// actions by index. The leading spaces of a title are part of the comparison.
struct MenuLook {
    const char* name;
    QString title;
    std::vector<ItemLook> items;
};

TEST_F(Menus, StartUpCaptionsAccessKeysChecksAndStates) {
    const std::vector<MenuLook> expected{
        {"mnuGame",
         QStringLiteral(" 游戏(&G)"),
         {{"mnuStart", QStringLiteral("开始(&S)"), false, true},
          {"mnuClear", QStringLiteral("清盘(&E)"), false, true},
          {"munHelp", QStringLiteral("帮助(P)"), false, true}}},
        {"mnuOrder",
         QStringLiteral("  先后(&O)"),
         {{"mnuFirst", QStringLiteral("先手(&F)"), true, true},
          {"mnuAfter", QStringLiteral("后手(&A)"), false, true}}},
        {"mnuDifficulty",
         QStringLiteral("  难度(&D)"),
         {{"mnuLower", QStringLiteral("初级(&L)"), false, true},
          {"mnuHigher", QStringLiteral("高级(&H)"), true, true}}},
        {"mnuMovement",
         QStringLiteral("  动作(&M)"),
         {{"mnuBack", QStringLiteral("悔棋(&B)"), false, false},
          {"mnuComeback", QStringLiteral("恢复(&R)"), false, false}}},
        {"mnuEmulant",
         QStringLiteral("  对手(&E)"),
         {{"mnuComputer", QStringLiteral("电脑(&C)"), true, true},
          {"mnuHuman", QStringLiteral("棋手(&H)"), false, true}}},
    };

    const QList<QAction*> bar = form.menuBar()->actions();
    // Fatal on a mismatch, because the loop below indexes the bar with positions from the expected
    // table.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        QAction* menuAction = bar[static_cast<qsizetype>(m)];
        EXPECT_EQ(menuAction->objectName(), QLatin1String(expected[m].name));
        EXPECT_EQ(menuAction->text(), expected[m].title);
        EXPECT_TRUE(menuAction->isEnabled());
        EXPECT_TRUE(menuAction->isVisible());
        QMenu* menu = menuAction->menu();
        // Fatal too: the next line reads the menu through this pointer.
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].items.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const ItemLook& look = expected[m].items[static_cast<std::size_t>(i)];
            QAction* action = items[i];
            // Adds the item's name to the failures below, which would otherwise not tell which
            // pass of the loop they come from.
            SCOPED_TRACE(look.name);
            EXPECT_EQ(action->objectName(), QLatin1String(look.name));
            EXPECT_EQ(action->text(), look.text);
            EXPECT_EQ(action->isChecked(), look.checked);
            EXPECT_EQ(action->isEnabled(), look.enabled);
            EXPECT_FALSE(action->isSeparator());
            EXPECT_TRUE(action->isVisible());
            EXPECT_TRUE(action->shortcut().isEmpty());
        }
    }
    // Access keys come from "&" alone: Help has none.
    EXPECT_EQ(QKeySequence::mnemonic(item(MenuItem::mnuClear)->text()),
              QKeySequence(Qt::ALT | Qt::Key_E));
    EXPECT_TRUE(QKeySequence::mnemonic(item(MenuItem::munHelp)->text()).isEmpty());
}

TEST_F(Menus, SettingsSetTheirPairAndChoosingACheckedItemKeepsIt) {
    const std::pair<MenuItem, MenuItem> pairs[] = {{MenuItem::mnuFirst, MenuItem::mnuAfter},
                                                   {MenuItem::mnuLower, MenuItem::mnuHigher},
                                                   {MenuItem::mnuComputer, MenuItem::mnuHuman}};
    for (auto [a, b] : pairs) {
        // The sequence covers a repeated choice of each item and a switch in both directions. It
        // ends on the first of the pair, so the loop leaves First, Lower and Computer checked.
        for (MenuItem chosen : {a, a, b, b, a}) {
            driver.choose(chosen);
            const MenuItem other = chosen == a ? b : a;
            EXPECT_TRUE(checked(chosen));
            EXPECT_FALSE(checked(other));
        }
    }
    driver.choose(MenuItem::mnuAfter);
    EXPECT_EQ(form.game().state().PlayerFirst, 0);
    driver.choose(MenuItem::mnuFirst);
    EXPECT_EQ(form.game().state().PlayerFirst, 1);
}

// With Second hand and the opening stone at 112, the user's stones 65, 95 and
// 97 bring a position where the two levels answer differently.
TEST_F(Menus, TheLevelPlayedFollowsTheBeginnerItem) {
    for (bool beginner : {true, false}) {
        // The second pass begins with a game in progress, where the settings are disabled. Clear
        // has to come first, or the choices of level and order would have no effect.
        driver.choose(MenuItem::mnuClear);
        driver.choose(beginner ? MenuItem::mnuLower : MenuItem::mnuHigher);
        driver.choose(MenuItem::mnuAfter);
        driver.choose(MenuItem::mnuStart);
        for (int cell : {65, 95, 97}) {
            driver.clickCell(cell);
        }
        const GameState& s = form.game().state();
        // The opening stone makes one move and three clicks with their answers make six, hence 7.
        // History counts moves from 1, so History[7] is the answer to the stone at 97.
        ASSERT_EQ(s.MoveCount, 7);
        EXPECT_EQ(s.History[7], beginner ? 81 : 64);
    }
}

TEST_F(Menus, LifecycleOfTheSettingsItems) {
    // Human and Lower both differ from the checks at start-up. If Clear put the start-up settings
    // back instead of keeping these, the last comparison would fail.
    driver.choose(MenuItem::mnuHuman);
    driver.choose(MenuItem::mnuLower);
    const auto marks = [&] {
        std::vector<bool> all;
        for (MenuItem i : SettingsItems) {
            all.push_back(checked(i));
        }
        return all;
    };
    const std::vector<bool> before = marks();

    driver.choose(MenuItem::mnuStart);
    EXPECT_TRUE(settingsEnabled(false));
    EXPECT_FALSE(enabled(MenuItem::mnuStart));
    // A disabled item cannot be chosen.
    driver.choose(MenuItem::mnuComputer);
    EXPECT_TRUE(checked(MenuItem::mnuHuman));

    // Two players take turns, so 0 to 4 go to the first and 15 to 18 to the second. Rows are 15
    // cells long, so the ninth stone completes five in the top row and the message opens.
    for (int cell : {0, 15, 1, 16, 2, 17, 3, 18, 4}) {
        driver.clickCell(cell);
    }
    ASSERT_EQ(closer.seen.size(), 1u);
    // The end of a game brings Start back but not the settings; those wait for Clear.
    EXPECT_TRUE(settingsEnabled(false));
    EXPECT_TRUE(enabled(MenuItem::mnuStart));
    EXPECT_TRUE(enabled(MenuItem::mnuClear));
    EXPECT_TRUE(enabled(MenuItem::munHelp));

    driver.choose(MenuItem::mnuClear);
    EXPECT_TRUE(settingsEnabled(true));
    EXPECT_EQ(marks(), before);
}

TEST_F(Menus, ClearDuringAGameBlanksTheBoardWithoutAMessage) {
    driver.choose(MenuItem::mnuStart);
    driver.clickCell(112);
    // The user's stone and the computer's answer, as First and Computer are checked at start-up.
    ASSERT_EQ(stonesShown(), 2);

    driver.choose(MenuItem::mnuClear);

    EXPECT_EQ(stonesShown(), 0);
    EXPECT_TRUE(closer.seen.empty());
    EXPECT_FALSE(form.cell(0)->takesStone());
    EXPECT_TRUE(checked(MenuItem::mnuFirst));
    EXPECT_TRUE(checked(MenuItem::mnuHigher));
    EXPECT_TRUE(checked(MenuItem::mnuComputer));
}

TEST_F(Menus, TakeBackAndRestoreInBothOpponentModes) {
    for (bool human : {false, true}) {
        driver.choose(MenuItem::mnuClear);
        driver.choose(human ? MenuItem::mnuHuman : MenuItem::mnuComputer);
        driver.choose(MenuItem::mnuStart);
        for (int cell : {0, 14}) {
            driver.clickCell(cell);
        }
        // Two clicks give two stones between two players, and four when the computer answers each
        // one.
        const int stones = human ? 2 : 4;
        ASSERT_EQ(stonesShown(), stones);
        EXPECT_TRUE(enabled(MenuItem::mnuBack));
        EXPECT_FALSE(enabled(MenuItem::mnuComeback));

        driver.choose(MenuItem::mnuBack);
        // Take back removes one stone between two players and a stone with its answer against the
        // computer. That is half of the stones here: 4 goes to 2, or 2 goes to 1, and the second
        // time to 0.
        EXPECT_EQ(stonesShown(), stones - stones / 2);
        EXPECT_TRUE(enabled(MenuItem::mnuComeback));
        driver.choose(MenuItem::mnuBack);
        EXPECT_EQ(stonesShown(), 0);
        EXPECT_FALSE(enabled(MenuItem::mnuBack));
        // Disabled: choosing it again does nothing.
        driver.choose(MenuItem::mnuBack);
        EXPECT_EQ(form.game().state().MoveCount, 0);

        driver.choose(MenuItem::mnuComeback);
        driver.choose(MenuItem::mnuComeback);
        EXPECT_EQ(stonesShown(), stones);
        EXPECT_FALSE(enabled(MenuItem::mnuComeback));
        EXPECT_TRUE(enabled(MenuItem::mnuBack));
        // Everything is restored and the item is disabled, so a third choice must leave MoveCount
        // at stones.
        driver.choose(MenuItem::mnuComeback);
        EXPECT_EQ(form.game().state().MoveCount, stones);
        EXPECT_TRUE(testing::windowShowsTheGame(form));
    }
}

TEST_F(Menus, HelpDuringAGameCoversItAndHidingItReturnsToTheSameGame) {
    driver.choose(MenuItem::mnuStart);
    EXPECT_FALSE(form.helpPage()->isVisible());
    driver.clickCell(112);
    // Held by value, so the moves made later in the test do not change it.
    const GameState before = form.game().state();

    driver.choose(MenuItem::munHelp);
    EXPECT_TRUE(form.helpPage()->isVisible());
    // Choosing Help again while the page is shown keeps it shown; the item is no toggle.
    driver.choose(MenuItem::munHelp);
    EXPECT_TRUE(form.helpPage()->isVisible());
    // The page takes the clicks over the board while it is shown.
    driver.clickCell(0);
    EXPECT_FALSE(form.helpPage()->isVisible());

    EXPECT_EQ(form.game().state().MoveCount, before.MoveCount);
    EXPECT_EQ(form.game().state().position.Board, before.position.Board);
    EXPECT_EQ(stonesShown(), 2);
    EXPECT_TRUE(driver.cellsEnabled());
    EXPECT_TRUE(enabled(MenuItem::mnuBack));
    EXPECT_FALSE(enabled(MenuItem::mnuStart));
    EXPECT_TRUE(settingsEnabled(false));
    // The same click that the page took before now reaches the cell, so the count goes from 2 to 4
    // with the computer's answer.
    driver.clickCell(0);
    EXPECT_EQ(form.game().state().MoveCount, before.MoveCount + 2);
}

} // namespace
} // namespace corvella
