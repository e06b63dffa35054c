// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

#include <gtest/gtest.h>

namespace corvella::testing {

// The engine on both boards it plays: the game's 15 x 15 and the 20 x 20 of
// tournaments, for typed tests.
using BoardSizes = ::testing::Types<BoardStateOf<15>, BoardStateOf<20>>;

} // namespace corvella::testing
