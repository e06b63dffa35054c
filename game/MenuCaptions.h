// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MenuItem.h"

#include <string_view>

namespace corvella {

// The menu bar's captions: its menus' titles, and its items' captions, which
// the spoken words of the commands repeat (CaptionParts.h reads them). "&"
// marks an access key; "帮助(P)" has none. Leading spaces belong to the
// captions, which the menu bar lays out by them.
inline constexpr std::string_view GameMenuCaption = " 游戏(&G)";
inline constexpr std::string_view OrderMenuCaption = "  先后(&O)";
inline constexpr std::string_view DifficultyMenuCaption = "  难度(&D)";
inline constexpr std::string_view MovementMenuCaption = "  动作(&M)";
inline constexpr std::string_view OpponentMenuCaption = "  对手(&E)";

constexpr std::string_view itemCaption(MenuItem item) {
    switch (item) {
    case MenuItem::mnuStart:
        return "开始(&S)";
    case MenuItem::mnuClear:
        return "清盘(&E)";
    case MenuItem::munHelp:
        return "帮助(P)";
    case MenuItem::mnuFirst:
        return "先手(&F)";
    case MenuItem::mnuAfter:
        return "后手(&A)";
    case MenuItem::mnuLower:
        return "初级(&L)";
    case MenuItem::mnuHigher:
        return "高级(&H)";
    case MenuItem::mnuBack:
        return "悔棋(&B)";
    case MenuItem::mnuComeback:
        return "恢复(&R)";
    case MenuItem::mnuComputer:
        return "电脑(&C)";
    case MenuItem::mnuHuman:
        return "棋手(&H)";
    }
    return {};
}

} // namespace corvella
