// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace corvella {

// The messages that announce the end of a game. The "!" is ASCII.
inline constexpr const char* YouWin = "您赢了!";
inline constexpr const char* YouLose = "您输了!";
inline constexpr const char* Draw = "和棋";

// The result box's one button, in every locale.
inline constexpr const char* ResultButton = "确定";

} // namespace corvella
