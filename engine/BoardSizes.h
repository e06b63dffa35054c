// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace corvella {

// The boards the engine plays: the game's 15 x 15 and the 20 x 20 of
// tournaments. Everything else is the same on both.
inline constexpr int BoardSize = 15;
inline constexpr int TournamentBoardSize = 20;

// Calls X(size) for each board size: the one list of sizes that the rest
// below is made from. The engine's code for a size is compiled through it, so
// adding a size here compiles the engine for it.
#define CORVELLA_FOR_EACH_BOARD_SIZE(X) X(BoardSize) X(TournamentBoardSize)

#define CORVELLA_BOARD_SIZE_ENTRY(N) N,
inline constexpr int BoardSizes[] = {CORVELLA_FOR_EACH_BOARD_SIZE(CORVELLA_BOARD_SIZE_ENTRY)};
#undef CORVELLA_BOARD_SIZE_ENTRY

inline constexpr int LargestBoardSize =
    *std::max_element(std::begin(BoardSizes), std::end(BoardSizes));

constexpr bool isBoardSize(int size) {
    return std::find(std::begin(BoardSizes), std::end(BoardSizes), size) != std::end(BoardSizes);
}

// The sizes as template arguments, for code that holds or tests something
// per size.
template <int... N> struct BoardSizeList {};

namespace detail {
template <std::size_t... I> BoardSizeList<BoardSizes[I]...> listOf(std::index_sequence<I...>);
} // namespace detail

using EachBoardSize = decltype(detail::listOf(std::make_index_sequence<std::size(BoardSizes)>()));

} // namespace corvella
