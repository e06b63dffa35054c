// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

#include <gtest/gtest.h>

namespace corvella::testing {

template <typename Sizes> struct BoardStateTypes;
template <int... N> struct BoardStateTypes<BoardSizeList<N...>> {
    using type = ::testing::Types<BoardStateOf<N>...>;
};

// The engine on every board it plays, for typed tests.
using EachBoardState = BoardStateTypes<EachBoardSize>::type;

} // namespace corvella::testing
