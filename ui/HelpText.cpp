// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpText.h"

namespace corvella {

QString helpText() {
    const QString crlf = QStringLiteral("\r\n");
    const QString title = QStringLiteral("                      游戏帮助");
    const QString rules = QStringLiteral("●游戏规则:黑方先行,轮流弈子,任一方向先连成五子者胜.");
    const QString hint1 = QStringLiteral("●操作提示:①可选择[先后]、[难度]和[对手]菜单设置游戏,");
    const QString hint1More =
        QStringLiteral("       　　　 只有按[游戏]->[开始]后才可在棋盘上落子.");
    const QString hint2 = QStringLiteral("　　　　　 ②按[游戏]->[清盘]可重玩并设置游戏.");
    const QString hint3 = QStringLiteral("　　　　　 ③落子后按[动作]菜单下的选择可任意悔棋和恢复.");
    const QString hint4 = QStringLiteral("　　　　　 ④各功能菜单都提供了快捷键(Alt+相应字母).");
    const QString hides = QStringLiteral("●本页面单击后隐藏.");

    // The pieces follow the page line by line. Line 20 is a line of its own
    // in the page's design that was left without text: QString() holds its
    // place, so the runs of line breaks around it stay as designed.
    return crlf + crlf + title + crlf.repeated(3) + rules + crlf.repeated(3) + hint1 +
           crlf.repeated(2) + hint1More + crlf.repeated(2) + hint2 + crlf.repeated(2) + hint3 +
           crlf.repeated(2) + hint4 + crlf.repeated(3) + QString() + crlf.repeated(3) + hides;
}

} // namespace corvella
