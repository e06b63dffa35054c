// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MenuItem.h"

#include <string_view>

namespace corvella {

// The captions of the menu items, which the menu bar shows and the spoken
// words of the commands repeat (MenuCaption.h reads them).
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
