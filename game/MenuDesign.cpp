// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuDesign.h"

namespace corvella {

// Each item: its command, then whether it is checked and enabled at start-up.
const std::array<MenuDesign, 5> MenuBar{{
    {"mnuGame",
     " 游戏(&G)",
     {{MenuItem::mnuStart, "mnuStart", "开始(&S)", &GameControl::mnuStart_Click},
      {MenuItem::mnuClear, "mnuClear", "清盘(&E)", &GameControl::mnuClear_Click},
      {MenuItem::munHelp, "munHelp", "帮助(P)", nullptr}}},
    {"mnuOrder",
     "  先后(&O)",
     {{MenuItem::mnuFirst, "mnuFirst", "先手(&F)", &GameControl::mnuFirst_Click, true},
      {MenuItem::mnuAfter, "mnuAfter", "后手(&A)", &GameControl::mnuAfter_Click}}},
    {"mnuDifficulty",
     "  难度(&D)",
     {{MenuItem::mnuLower, "mnuLower", "初级(&L)", &GameControl::mnuLower_Click},
      {MenuItem::mnuHigher, "mnuHigher", "高级(&H)", &GameControl::mnuHigher_Click, true}}},
    {"mnuMovement",
     "  动作(&M)",
     {{MenuItem::mnuBack, "mnuBack", "悔棋(&B)", &GameControl::mnuBack_Click, false, false},
      {MenuItem::mnuComeback, "mnuComeback", "恢复(&R)", &GameControl::mnuComeback_Click, false,
       false}}},
    {"mnuEmulant",
     "  对手(&E)",
     {{MenuItem::mnuComputer, "mnuComputer", "电脑(&C)", &GameControl::mnuComputer_Click, true},
      {MenuItem::mnuHuman, "mnuHuman", "棋手(&H)", &GameControl::mnuHuman_Click}}},
}};

} // namespace corvella
