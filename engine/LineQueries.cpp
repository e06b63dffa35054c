#include "BoardState.h"

namespace corvella {

// Both queries scan start cells 0..224, at each the four directions in order,
// and read Board only inside windows whose sum has already matched.

Cell BoardState::LineWin(int Piece) const {
    const int five = 5 * Piece;
    for (int start = 0; start < CellCount; ++start) {
        for (Direction direction : Directions) {
            if (windows(direction)[start] == five) {
                return fiveCode(Piece);
            }
        }
    }

    const int four = 4 * Piece;
    for (int start = 0; start < CellCount; ++start) {
        for (Direction direction : Directions) {
            if (windows(direction)[start] != four) {
                continue;
            }
            const int step = DirectionStep[direction];
            for (int k = 0; k < 5; ++k) {
                const int cell = start + k * step;
                if (Board[cell] == 0) {
                    return static_cast<Cell>(cell);
                }
            }
        }
    }
    return NoCell;
}

Cell BoardState::linethree(int Piece) {
    const int three = 3 * Piece;
    for (int start = 0; start < CellCount; ++start) {
        for (Direction direction : Directions) {
            // The position test guards the read of the cell beyond, so no
            // index past the board is ever read.
            const int step = DirectionStep[direction];
            if (windows(direction)[start] != three || Board[start] != 0 ||
                !hasCellBeyond(direction, start) || Board[start + 5 * step] != 0) {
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
    return NoCell;
}

} // namespace corvella
