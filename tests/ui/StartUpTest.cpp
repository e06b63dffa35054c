// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedRandom.h"
#include "HelpPage.h"
#include "HelpPageLook.h"
#include "WindowDriver.h"
#include "WindowGeometry.h"
#include "WindowText.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace corvella {
namespace {

TEST(StartUp, WindowCellsAndHelpPageAreAsDesigned) {
    BoardForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Corvella 1.5"));
    EXPECT_FALSE(form.windowIcon().isNull());
    // The client area is exactly the board, right below the menu bar, and
    // the window cannot be resized.
    const int menuHeight = form.menuBar()->height();
    EXPECT_EQ(form.boardArea()->geometry(), QRect(0, menuHeight, BoardPixels, BoardPixels));
    EXPECT_EQ(form.size(), QSize(BoardPixels, menuHeight + BoardPixels));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    // 19 x 19 cells from (5, 5) at a pitch of 22, centred one pixel right of
    // and below the grid's crossings.
    EXPECT_EQ(cellRect(0), QRect(5, 5, 19, 19));
    EXPECT_EQ(cellRect(16), QRect(27, 27, 19, 19));
    EXPECT_EQ(cellRect(224), QRect(313, 313, 19, 19));
    EXPECT_EQ(cellCentre(112), QPoint(168, 168));
    for (int i = 0; i < CellCount; ++i) {
        const CellWidget* cell = form.cell(i);
        EXPECT_EQ(cell->geometry(), cellRect(i)) << i;
        EXPECT_EQ(cell->picture(), nullptr) << i;
        EXPECT_FALSE(cell->takesStone()) << i;
        EXPECT_TRUE(cell->isVisible()) << i;
    }
    EXPECT_EQ(form.cell(16)->pos(), QPoint(27, 27));
    EXPECT_EQ(form.cell(224)->pos(), QPoint(313, 313));

    const HelpPage* help = form.helpPage();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->geometry(), QRect(0, 0, 337, 337));
    EXPECT_EQ(help->lines(), helpPageLines());
    EXPECT_EQ(help->text(), helpPageLines().join(QStringLiteral("\r\n")));
    EXPECT_TRUE(help->autoFillBackground());
    EXPECT_EQ(help->palette().color(QPalette::Window),
              QColor(HelpPageGround.red, HelpPageGround.green, HelpPageGround.blue));
    EXPECT_EQ(help->palette().color(QPalette::WindowText),
              QColor(HelpPageText.red, HelpPageText.green, HelpPageText.blue));
    // The page lies over the board and every cell.
    for (QPoint p : {QPoint(14, 14), QPoint(167, 167), QPoint(320, 320), QPoint(1, 333)}) {
        EXPECT_EQ(form.boardArea()->childAt(p), help) << p.x() << "," << p.y();
    }

    EXPECT_EQ(form.game().state().MoveCount, 0);
    EXPECT_EQ(form.game().state().position.BoardScore, 0);
    EXPECT_EQ(form.game().state().PlayerFirst, 1);
}

// Whatever game control does with the cells' enabled flags, each cell stays
// an enabled widget, so that the board can be read by keys at any time, and
// exactly one cell, the board's tab stop, is in the tab order.
TEST(StartUp, CellsStayFocusableWidgetsWithOneTabStop) {
    BoardForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto expectFocusable = [&](const char* when) {
        int tabStops = 0;
        for (int i = 0; i < CellCount; ++i) {
            EXPECT_TRUE(form.cell(i)->isEnabled()) << when << ", cell " << i;
            tabStops += form.cell(i)->focusPolicy() == Qt::TabFocus ? 1 : 0;
        }
        EXPECT_EQ(tabStops, 1) << when;
        EXPECT_EQ(form.cell(112)->focusPolicy(), Qt::TabFocus) << when;
    };
    expectFocusable("before Start");
    form.menuItem(MenuItem::mnuStart)->trigger();
    expectFocusable("during a game");
    form.menuItem(MenuItem::mnuClear)->trigger();
    expectFocusable("after Clear");
}

// The help page covering the board has the keyboard once the window is
// active: Return, Space or Escape hides it, and a screen reader reads it.
TEST(StartUp, TheHelpPageHasTheFocusOnceTheWindowIsActive) {
    testing::FixedRandom random{{0.5f}};
    BoardForm form{&random};
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 30000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == form.helpPage(); }, 30000));
}

TEST(HelpText, HasItsTwentyThreeLinesExactly) {
    const QString text = HelpPage(nullptr, helpPageLines(), [] {}).text();
    EXPECT_EQ(text.size(), 260);
    EXPECT_FALSE(text.endsWith(QStringLiteral("\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 22);
    EXPECT_EQ(text.count(QLatin1Char('\n')), 22);
    EXPECT_EQ(text.count(QLatin1Char('\r')), 22);

    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 23);
    for (int empty : {1, 2, 4, 5, 7, 8, 10, 12, 14, 16, 18, 19, 20, 21, 22}) {
        EXPECT_TRUE(lines[empty - 1].isEmpty()) << "line " << empty;
    }
    const QString ideographicSpace(QChar(0x3000));
    EXPECT_EQ(lines[2], QString(22, QLatin1Char(' ')) + QStringLiteral("游戏帮助"));
    EXPECT_EQ(lines[5], QStringLiteral("●游戏规则:黑方先行,轮流弈子,任一方向先连成五子者胜."));
    EXPECT_EQ(lines[8], QStringLiteral("●操作提示:①可选择[先后]、[难度]和[对手]菜单设置游戏,"));
    EXPECT_EQ(lines[10], QString(7, QLatin1Char(' ')) + ideographicSpace.repeated(3) +
                             QStringLiteral(" 只有按[游戏]->[开始]后才可在棋盘上落子."));
    const QString indent = ideographicSpace.repeated(5) + QLatin1Char(' ');
    EXPECT_EQ(lines[12], indent + QStringLiteral("②按[游戏]->[清盘]可重玩并设置游戏."));
    EXPECT_EQ(lines[14], indent + QStringLiteral("③落子后按[动作]菜单下的选择可任意悔棋和恢复."));
    EXPECT_EQ(lines[16], indent + QStringLiteral("④各功能菜单都提供了快捷键(Alt+相应字母)."));
    EXPECT_EQ(lines[22], QStringLiteral("●本页面单击后隐藏."));

    // The punctuation is ASCII apart from "、", "●" and the circled digits.
    EXPECT_EQ(lines[8].at(5), QLatin1Char(':'));
    EXPECT_EQ(lines[8].at(6).unicode(), 0x2460);
    EXPECT_EQ(lines[8].indexOf(QChar(0x3001)), 14);
    EXPECT_EQ(lines[12].at(6).unicode(), 0x2461);
    EXPECT_EQ(lines[14].at(6).unicode(), 0x2462);
    EXPECT_EQ(lines[16].at(6).unicode(), 0x2463);
}

} // namespace
} // namespace corvella
