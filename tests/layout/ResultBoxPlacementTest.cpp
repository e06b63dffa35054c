// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultBoxPlacement.h"

#include "CasePrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace corvella {

// Beside Place, where GoogleTest looks for it, so that a failure shows
// the place rather than its bytes.
void PrintTo(const Place& place, std::ostream* out) {
    *out << "(" << place.left << ", " << place.top << ")";
}

namespace {

using testing::PrintTo;

struct PlacementCase {
    const char* name;
    Area area;
    int width;
    int height;
    Area screen;
    int gap;
    Place expected;
};

class ResultBoxPosition : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ResultBoxPosition, KeepsTheBoardInViewAndTheBoxOnTheScreen) {
    const PlacementCase& c = GetParam();
    const Place at = resultBoxPosition(c.area, c.width, c.height, c.screen, c.gap);
    EXPECT_EQ(at, c.expected);
    EXPECT_TRUE(placement::inside({at.left, at.top, c.width, c.height}, c.screen));
}

// The window's frame and a box of 102 x 76 on a desktop's screen, frames
// touching; the page's board (below a menu bar of 23 pixels) and a box of
// 202 x 104 in its viewport, 8 pixels apart.
INSTANTIATE_TEST_SUITE_P(
    Screens, ResultBoxPosition,
    ::testing::Values(
        PlacementCase{
            "RoomOnTheRight", {100, 50, 334, 360}, 102, 76, {0, 0, 1024, 768}, 0, {434, 50}},
        PlacementCase{
            "JustRoomOnTheRight", {588, 50, 334, 360}, 102, 76, {0, 0, 1024, 768}, 0, {922, 50}},
        PlacementCase{
            "AtTheRightEdge", {690, 50, 334, 360}, 102, 76, {0, 0, 1024, 768}, 0, {588, 50}},
        PlacementCase{
            "ScreenWithAnOffset", {1600, 0, 334, 360}, 102, 76, {1024, 0, 910, 768}, 0, {1498, 0}},
        PlacementCase{"CoveringTheWidth", {0, 0, 334, 360}, 102, 76, {0, 0, 360, 600}, 0, {0, 360}},
        PlacementCase{"BoxTooTallForBesideIt",
                      {100, 700, 334, 60},
                      102,
                      76,
                      {0, 0, 1024, 768},
                      0,
                      {434, 692}},
        // No room right, left or below: above it, still on the screen.
        PlacementCase{"CoveringTheWidthAtTheBottom",
                      {0, 240, 334, 360},
                      102,
                      76,
                      {0, 0, 360, 600},
                      0,
                      {0, 164}},
        // Covering the whole screen: on it where it hides least of the
        // window, the screen's corner.
        PlacementCase{
            "CoveringTheScreen", {0, 0, 334, 360}, 102, 76, {0, 0, 340, 370}, 0, {238, 294}},
        PlacementCase{
            "PageRoomOnTheRight", {345, 228, 334, 334}, 202, 104, {0, 0, 1024, 768}, 8, {687, 228}},
        PlacementCase{
            "PageRoomOnTheLeft", {500, 23, 334, 334}, 202, 104, {0, 0, 900, 400}, 8, {290, 23}},
        PlacementCase{"PageBelow", {13, 23, 334, 334}, 202, 104, {0, 0, 360, 640}, 8, {13, 365}},
        // A page whose board fills its height: right of the board, moved
        // into the page, where it hides least of it.
        PlacementCase{
            "PageNoRoomAnywhere", {0, 0, 334, 334}, 202, 104, {0, 0, 500, 334}, 8, {298, 0}}),
    [](const auto& info) { return info.param.name; });

// On every page from 320 x 320 to 1600 x 1200 in steps of 8 pixels, the
// window centred as the page centres it: the box wholly in view, beside the
// board where it fits, below it where only that fits, and never over the
// board when some place in view is clear of it.
TEST(ResultBoxPosition, EveryPageKeepsTheBoxInViewAndClearOfTheBoardWhereItCan) {
    constexpr int Gap = 8;
    constexpr int Width = 202;
    constexpr int Height = 104;
    constexpr int Board = 334;
    constexpr int WindowHeight = 357;
    constexpr int MenuBar = WindowHeight - Board;
    for (int pageWidth = 320; pageWidth <= 1600; pageWidth += 8) {
        for (int pageHeight = 320; pageHeight <= 1200; pageHeight += 8) {
            const Area page{0, 0, pageWidth, pageHeight};
            const Area board{std::max(0, (pageWidth - Board) / 2),
                             std::max(0, (pageHeight - WindowHeight) / 2) + MenuBar, Board, Board};
            const Place at = resultBoxPosition(board, Width, Height, page, Gap);
            const Area box{at.left, at.top, Width, Height};
            SCOPED_TRACE(std::to_string(pageWidth) + " x " + std::to_string(pageHeight));
            ASSERT_TRUE(placement::inside(box, page));
            if (board.right() + Gap + Width <= pageWidth && board.top + Height <= pageHeight) {
                ASSERT_EQ(at, (Place{board.right() + Gap, board.top}));
            } else if (board.left - Gap - Width >= 0 && board.top + Height <= pageHeight) {
                ASSERT_EQ(at, (Place{board.left - Gap - Width, board.top}));
            } else if (board.bottom() + Gap + Height <= pageHeight &&
                       board.left + Width <= pageWidth) {
                ASSERT_EQ(at, (Place{board.left, board.bottom() + Gap}));
            }
            const bool room = pageWidth - board.right() >= Width || board.left >= Width ||
                              pageHeight - board.bottom() >= Height || board.top >= Height;
            if (room) {
                ASSERT_EQ(placement::covered(box, board), 0) << "over the board";
            }
        }
    }
}

} // namespace
} // namespace corvella
