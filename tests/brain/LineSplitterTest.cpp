// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace corvella::brain {
namespace {

TEST(LineSplitter, CutsLinesAndFlagsWhatTheProtocolDoesNotUse) {
    const auto split = [](std::string_view bytes) {
        LineSplitter lines;
        std::vector<std::string> seen;
        const auto take = [&] {
            std::string line(lines.line());
            if (lines.tooLong()) {
                line = "<long " + std::to_string(line.size()) + ">";
            } else if (lines.badBytes()) {
                line = "<bad>";
            }
            seen.push_back(line);
        };
        for (char c : bytes) {
            if (lines.push(static_cast<unsigned char>(c))) {
                take();
            }
        }
        if (lines.finish()) {
            take();
        }
        return seen;
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(split("START 15\r\nBEGIN\nEND"), (Lines{"START 15", "BEGIN", "END"}));
    EXPECT_EQ(split("\r\n\n"), (Lines{"", ""}));
    EXPECT_EQ(split(std::string("TU\0RN", 5) + "\nOK\n"), (Lines{"<bad>", "OK"}));
    EXPECT_EQ(split("caf\xc3\xa9\nA\rB\nC"), (Lines{"<bad>", "A", "B", "C"}));
    EXPECT_EQ(split("A\r\rB\r\n\nC\r"), (Lines{"A", "", "B", "", "C"}));
    EXPECT_EQ(split(std::string(5000, 'x') + "\nABOUT\n"), (Lines{"<long 4096>", "ABOUT"}));
    EXPECT_EQ(split(std::string(4096, 'x') + "\n"), (Lines{std::string(4096, 'x')}));
}

} // namespace
} // namespace corvella::brain
