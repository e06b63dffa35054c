// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpText.h"

namespace corvella {

namespace {

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

} // namespace

std::string helpText() {
    const std::string crlf = "\r\n";
    const std::string title = "                      游戏帮助";
    const std::string rules = "●游戏规则:黑方先行,轮流弈子,任一方向先连成五子者胜.";
    const std::string hint1 = "●操作提示:①可选择[先后]、[难度]和[对手]菜单设置游戏,";
    const std::string hint1More = "       　　　 只有按[游戏]->[开始]后才可在棋盘上落子.";
    const std::string hint2 = "　　　　　 ②按[游戏]->[清盘]可重玩并设置游戏.";
    const std::string hint3 = "　　　　　 ③落子后按[动作]菜单下的选择可任意悔棋和恢复.";
    const std::string hint4 = "　　　　　 ④各功能菜单都提供了快捷键(Alt+相应字母).";
    const std::string hides = "●本页面单击后隐藏.";

    // The pieces follow the page line by line. Line 20 is a line of its own
    // in the page's design that was left without text: std::string() holds
    // its place, so the runs of line breaks around it stay as designed.
    return crlf + crlf + title + repeated(crlf, 3) + rules + repeated(crlf, 3) + hint1 +
           repeated(crlf, 2) + hint1More + repeated(crlf, 2) + hint2 + repeated(crlf, 2) + hint3 +
           repeated(crlf, 2) + hint4 + repeated(crlf, 3) + std::string() + repeated(crlf, 3) +
           hides;
}

} // namespace corvella
