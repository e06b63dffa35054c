// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultBoxPlacement.h"
#include "CasePrinting.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

using testing::PrintTo;

struct PlacementCase {
    const char* name;
    QRect window;
    QRect screen;
    QPoint expected;
};

constexpr QSize Box(102, 76);

class ResultBoxPosition : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ResultBoxPosition, KeepsTheWindowInViewAndTheBoxOnTheScreen) {
    const PlacementCase& c = GetParam();
    const QPoint at = resultBoxPosition(c.window, Box, c.screen);
    EXPECT_EQ(at, c.expected) << at.x() << "," << at.y();
    EXPECT_TRUE(c.screen.contains(QRect(at, Box)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ResultBoxPosition,
    ::testing::Values(
        PlacementCase{"RoomOnTheRight", {100, 50, 334, 360}, {0, 0, 1024, 768}, {434, 50}},
        PlacementCase{"JustRoomOnTheRight", {588, 50, 334, 360}, {0, 0, 1024, 768}, {922, 50}},
        PlacementCase{"AtTheRightEdge", {690, 50, 334, 360}, {0, 0, 1024, 768}, {588, 50}},
        PlacementCase{"ScreenWithAnOffset", {1600, 0, 334, 360}, {1024, 0, 910, 768}, {1498, 0}},
        PlacementCase{"CoveringTheWidth", {0, 0, 334, 360}, {0, 0, 360, 600}, {0, 360}},
        PlacementCase{"BoxTooTallForBesideIt", {100, 700, 334, 60}, {0, 0, 1024, 768}, {434, 692}},
        // No room right, left or below: above it, still on the screen.
        PlacementCase{
            "CoveringTheWidthAtTheBottom", {0, 240, 334, 360}, {0, 0, 360, 600}, {0, 164}},
        // Covering the whole screen: on it where it hides least of the window.
        PlacementCase{"CoveringTheScreen", {0, 0, 334, 360}, {0, 0, 340, 370}, {0, 294}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace corvella
