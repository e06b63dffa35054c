// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

#include <iterator>
#include <tuple>

namespace corvella {

template <typename Sizes> struct BoardStatesFor;
template <int... N> struct BoardStatesFor<BoardSizeList<N...>> {
    using type = std::tuple<BoardStateOf<N>...>;
};

// One position for each board size, for a player that plays on any of them.
using BoardStates = BoardStatesFor<EachBoardSize>::type;

// Calls f with the position in `states` whose board is size x size, and
// returns what it returns; a size that is not played calls nothing and gives
// a value-initialised result.
template <typename States, typename F> auto withBoardOfSize(States& states, int size, F&& f) {
    using Result = decltype(f(std::get<0>(states)));
    switch (size) {
    case BoardSize:
        return f(std::get<BoardStateOf<BoardSize>>(states));
    case TournamentBoardSize:
        return f(std::get<BoardStateOf<TournamentBoardSize>>(states));
    }
    return Result();
}
static_assert(std::size(BoardSizes) == 2, "withBoardOfSize chooses among every board size");

} // namespace corvella
