#include "BoardState.h"
#include "WindowTerm.h"

namespace corvella {

namespace {

int windowSum(const BoardCells& Board, Direction direction, int start) {
    int sum = 0;
    for (int k = 0; k < 5; ++k) {
        sum += weightOf(Board[start + k * DirectionStep[direction]]);
    }
    return sum;
}

} // namespace

BoardState BoardState::recounted() const {
    BoardState fresh;
    fresh.Board = Board;
    for (Direction direction : Directions) {
        for (int start = 0; start < CellCount; ++start) {
            if (isWindowStart(direction, start)) {
                const int sum = windowSum(Board, direction, start);
                fresh.windows(direction)[start] = sum;
                fresh.BoardScore += WindowTerm[sum];
            }
        }
    }
    return fresh;
}

double scoreFromBoard(const BoardCells& Board) {
    double score = 0;
    for (Direction direction : Directions) {
        for (int start = 0; start < CellCount; ++start) {
            if (isWindowStart(direction, start)) {
                score += WindowTerm[windowSum(Board, direction, start)];
            }
        }
    }
    return score;
}

} // namespace corvella
