// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace corvella {

// The help page line by line in UTF-8, the empty lines in their places: the
// page is laid out by line, each line at a fixed pitch from the top.
inline constexpr std::string_view HelpLines[] = {
    "",
    "",
    "                      游戏帮助",
    "",
    "",
    "●游戏规则:黑方先行,轮流弈子,任一方向先连成五子者胜.",
    "",
    "",
    "●操作提示:①可选择[先后]、[难度]和[对手]菜单设置游戏,",
    "",
    "       　　　 只有按[游戏]->[开始]后才可在棋盘上落子.",
    "",
    "　　　　　 ②按[游戏]->[清盘]可重玩并设置游戏.",
    "",
    "　　　　　 ③落子后按[动作]菜单下的选择可任意悔棋和恢复.",
    "",
    "　　　　　 ④各功能菜单都提供了快捷键(Alt+相应字母).",
    "",
    "",
    "",
    "",
    "",
    "●本页面单击后隐藏.",
};

// The help page as it is read aloud when it covers the board: the lines that
// hold text, without the spaces that lay them out, one line each.
std::string spokenHelp();

// The same words in one line, the lines joined by spaces: a braille display
// shows one line from its first words and pans on through it, where it
// would show no line after the first.
std::string spokenHelpInOneLine();

} // namespace corvella
