// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardState.h"

#include <tuple>
#include <type_traits>
#include <utility>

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
template <typename States, typename F>
decltype(auto) withBoardOfSize(States& states, int size, F&& f) {
    using Result = decltype(f(std::get<0>(states)));
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Result>) {
            (void)((BoardSizes[I] == size && (f(std::get<I>(states)), true)) || ...);
        } else {
            Result result{};
            (void)((BoardSizes[I] == size && (result = f(std::get<I>(states)), true)) || ...);
            return result;
        }
    }
    (std::make_index_sequence<std::tuple_size_v<std::remove_const_t<States>>>());
}

} // namespace corvella
