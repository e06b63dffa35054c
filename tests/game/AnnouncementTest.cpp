// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpText.h"
#include "SpokenText.h"
#include "TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvella {
namespace {

using testing::TestGame;

std::string place(Cell cell) {
    SpokenText text;
    text.appendPlace(cell);
    return std::string(text.view());
}

TEST(CellName, TellsRowAndColumnFromOneAndWhatTheCellHolds) {
    const struct {
        Cell cell;
        std::optional<StonePicture> stone;
        const char* name;
    } cases[] = {
        {0, std::nullopt, "第1行第1列 空"},
        {14, StonePicture::Black, "第1行第15列 黑子"},
        {112, StonePicture::White, "第8行第8列 白子"},
        {210, std::nullopt, "第15行第1列 空"},
        {224, StonePicture::Black, "第15行第15列 黑子"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cellName(c.cell, c.stone).view(), c.name) << c.cell;
    }
}

TEST(SpokenText, DropsWordsPastItsCapacityWhole) {
    SpokenText text;
    const std::string word = "第";
    for (std::size_t i = 0; i < SpokenText::Capacity; ++i) {
        text.append(word);
    }
    EXPECT_EQ(text.view().size(), SpokenText::Capacity / word.size() * word.size());
    EXPECT_TRUE(text.view().ends_with(word));
}

// A user's stone and the computer's reply are one announcement, naming the
// cells the board shows; a take-back names the cells emptied, last first, and
// a restore the moves replayed.
TEST(Announcement, AgainstTheComputerEachCommandIsOneTextNamingItsCells) {
    TestGame game;
    game.start();
    EXPECT_EQ(game.view.announcements, std::vector<std::string>{"开始"});

    game.click(112);
    const Cell reply = game.state().History[2];
    ASSERT_EQ(game.view.pictures[reply], StonePicture::White);
    game.control.mnuBack_Click();
    game.control.mnuComeback_Click();

    const std::vector<std::string> expected = {
        "开始",
        "您下在第8行第8列，电脑下在" + place(reply),
        "悔棋，拿走" + place(reply) + "、第8行第8列",
        "恢复，您下在第8行第8列，电脑下在" + place(reply),
    };
    EXPECT_EQ(game.view.announcements, expected);
}

TEST(Announcement, TheComputersOpeningStoneIsAnnouncedAtStart) {
    TestGame game({.secondHand = true});
    game.start();
    EXPECT_EQ(game.view.announcements,
              (std::vector<std::string>{"后手，已选中", "开始，电脑下在第8行第8列"}));
}

// A settings item chosen is confirmed by its name, since its menu has
// closed; one chosen again is confirmed again.
TEST(Announcement, EachSettingChosenIsConfirmedByName) {
    TestGame game;
    game.control.mnuAfter_Click();
    game.control.mnuFirst_Click();
    game.control.mnuHigher_Click();
    game.control.mnuLower_Click();
    game.control.mnuHuman_Click();
    game.control.mnuComputer_Click();
    game.control.mnuComputer_Click();

    EXPECT_EQ(
        game.view.announcements,
        (std::vector<std::string>{"后手，已选中", "先手，已选中", "高级，已选中", "初级，已选中",
                                  "棋手，已选中", "电脑，已选中", "电脑，已选中"}));
}

TEST(Announcement, BetweenTwoHumansNamesEachStonesColour) {
    TestGame game({.human = true});
    game.start();
    game.click(0);
    game.click(16);
    game.control.mnuBack_Click();
    game.control.mnuComeback_Click();

    const std::vector<std::string> expected = {
        "棋手，已选中",         "开始",
        "黑方下在第1行第1列",   "白方下在第2行第2列",
        "悔棋，拿走第2行第2列", "恢复，白方下在第2行第2列",
    };
    EXPECT_EQ(game.view.announcements, expected);
}

// The winning stone comes with the result, to be read before it, and is
// not announced apart; the board cleared is told once the box has closed.
TEST(Announcement, TheLastStoneComesWithTheResult) {
    TestGame game({.human = true});
    std::vector<std::string> heardBeforeResult;
    game.view.onMessage = [&](const std::string&) { heardBeforeResult = game.view.announcements; };
    game.start();
    for (int column = 0; column < 4; ++column) {
        game.click(column);
        game.click(30 + column);
    }
    game.click(4);

    ASSERT_EQ(game.view.messages, std::vector<std::string>{"您赢了!"});
    EXPECT_EQ(game.view.lastMoves, std::vector<std::string>{"黑方下在第1行第5列"});
    ASSERT_FALSE(heardBeforeResult.empty());
    EXPECT_EQ(heardBeforeResult.back(), "白方下在第3行第4列");
    heardBeforeResult.push_back("本局结束，棋盘已清空；清盘后可设置先后、难度和对手");
    EXPECT_EQ(game.view.announcements, heardBeforeResult);
}

// Against the computer its winning reply comes with the result, with the
// user's stone before it.
TEST(Announcement, TheComputersWinningReplyComesWithTheResult) {
    TestGame game;
    game.start();
    // The user plays in the corners until the computer completes five.
    for (int cell : {0, 14, 210, 224, 2, 12, 212, 222, 30, 44, 180, 194, 4, 10, 60, 74}) {
        if (game.view.messages.empty() && game.state().position.Board[cell] == 0) {
            game.click(cell);
        }
    }
    ASSERT_EQ(game.view.messages, std::vector<std::string>{"您输了!"});
    ASSERT_EQ(game.view.lastMoves.size(), 1U);
    EXPECT_TRUE(game.view.lastMoves[0].starts_with("您下在第"));
    EXPECT_NE(game.view.lastMoves[0].find("，电脑下在"), std::string::npos);
    for (const std::string& heard : game.view.announcements) {
        EXPECT_NE(heard, game.view.lastMoves[0]);
    }
}

TEST(Announcement, CommandsThatChangeNoStoneSayNothing) {
    TestGame game;
    game.click(0);
    game.start();
    game.click(112);
    const std::size_t heard = game.view.announcements.size();

    game.click(112);
    game.click(-1);
    game.control.mnuComeback_Click();
    game.control.mnuFirst_Click();
    game.control.mnuHuman_Click();

    EXPECT_EQ(game.view.announcements.size(), heard);
}

// Clear is told by its caption whenever it is chosen, during a game or not,
// and a take-back after it has nothing to say.
TEST(Announcement, ClearIsToldByItsCaption) {
    TestGame game;
    game.control.mnuClear_Click();
    game.start();
    game.click(112);
    game.control.mnuClear_Click();
    game.control.mnuBack_Click();

    ASSERT_EQ(game.view.announcements.size(), 4U);
    EXPECT_EQ(game.view.announcements[0], "清盘");
    EXPECT_EQ(game.view.announcements[1], "开始");
    EXPECT_EQ(game.view.announcements[3], "清盘");
}

// Read aloud, the help page is its text alone: the spaces that line it up
// and the empty lines are left out.
TEST(SpokenHelp, IsTheHelpTextLineByLineWithoutItsLayout) {
    EXPECT_EQ(spokenHelp(), "游戏帮助\n"
                            "●游戏规则:黑方先行,轮流弈子,任一方向先连成五子者胜.\n"
                            "●操作提示:①可选择[先后]、[难度]和[对手]菜单设置游戏,\n"
                            "只有按[游戏]->[开始]后才可在棋盘上落子.\n"
                            "②按[游戏]->[清盘]可重玩并设置游戏.\n"
                            "③落子后按[动作]菜单下的选择可任意悔棋和恢复.\n"
                            "④各功能菜单都提供了快捷键(Alt+相应字母).\n"
                            "●本页面单击后隐藏.");
    const std::string line = spokenHelpInOneLine();
    EXPECT_TRUE(line.starts_with("游戏帮助 ●游戏规则:黑方先行")) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(line.size(), spokenHelp().size());
}

} // namespace
} // namespace corvella
