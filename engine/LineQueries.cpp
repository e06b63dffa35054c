#include "BoardState.h"

namespace corvella {

// Both queries scan the start cells in ascending order, at each the four
// directions in order, and read Board only inside windows whose sum has
// already matched.

template <int N> Cell BoardStateOf<N>::LineWin(int Piece) const {
    const int five = 5 * Piece;
    for (int start = 0; start < Cells::CellCount; ++start) {
        for (Direction direction : Directions) {
            if (windows(direction)[start] == five) {
                return Cells::fiveCode(Piece);
            }
        }
    }

    const int four = 4 * Piece;
    for (int start = 0; start < Cells::CellCount; ++start) {
        for (Direction direction : Directions) {
            if (windows(direction)[start] != four) {
                continue;
            }
            const int step = DirectionStepOf<N>[direction];
            for (int k = 0; k < 5; ++k) {
                const int cell = start + k * step;
                if (Board[cell] == 0) {
                    return static_cast<Cell>(cell);
                }
            }
        }
    }
    return Cells::NoCell;
}

template <int N> Cell BoardStateOf<N>::linethree(int Piece) {
    const int three = 3 * Piece;
    for (int start = 0; start < Cells::CellCount; ++start) {
        for (Direction direction : Directions) {
            // The position test guards the read of the cell beyond, so no
            // index past the board is ever read.
            const int step = DirectionStepOf<N>[direction];
            if (windows(direction)[start] != three || Board[start] != 0 ||
                !hasCellBeyond<N>(direction, start) || Board[start + 5 * step] != 0) {
                continue;
            }
            for (int k = 1; k < 5; ++k) {
                const int gap = start + k * step;
                if (Board[gap] == 0) {
                    Candidates = {static_cast<Cell>(gap), static_cast<Cell>(start),
                                  static_cast<Cell>(start + 5 * step)};
                    return static_cast<Cell>(gap);
                }
            }
        }
    }
    return Cells::NoCell;
}

template Cell BoardStateOf<15>::LineWin(int) const;
template Cell BoardStateOf<20>::LineWin(int) const;
template Cell BoardStateOf<15>::linethree(int);
template Cell BoardStateOf<20>::linethree(int);

} // namespace corvella
