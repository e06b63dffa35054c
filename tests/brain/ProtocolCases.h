// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ProtocolText.h"

#include <string>
#include <vector>

// The replies that both the in-process session tests and the pipe tests of the
// real executable check, so that the two can never drift apart.
namespace corvella::testing {

// A position sent with BOARD and the engine's cell for it at one level.
// Cells are engine indices on a board of `size`; the opponent's stones are
// side 0, the program's side 1.
struct KnownReply {
    const char* name;
    std::vector<int> opponent;
    std::vector<int> own;
    bool beginner;
    int cell;
    int size = 15;
};

inline const std::vector<KnownReply> KnownReplies{
    {"LoneStone", {112}, {}, false, 96},
    {"OpenThreeAdvanced", {111, 112, 113}, {}, false, 110},
    {"SplitThree", {111, 112, 114}, {}, false, 113},
    // The advanced level makes its own four; the beginner, which has no rule
    // for open threes, reaches 110 through its one-stone search.
    {"OwnFourAdvanced", {111, 112, 113}, {20, 35, 50}, false, 65},
    {"OwnFourBeginner", {111, 112, 113}, {20, 35, 50}, true, 110},
    {"FiveFirst", {111, 112, 113, 114}, {7, 22, 37, 52}, true, 67},
    {"BlockFour", {111, 112, 113, 114}, {20, 35, 50}, false, 110},
    // On 20 x 20: the centre stone's lowest neighbour (9,9); a four on row 19
    // blocked at (15,19); the program's own four on row 15 completed at
    // (15,15).
    {"LargeLoneStone", {210}, {}, false, 189, 20},
    {"LargeBlockFour", {396, 397, 398, 399}, {}, true, 395, 20},
    {"LargeOwnFive", {20, 40}, {316, 317, 318, 319}, false, 315, 20},
};

// The BOARD command for the position, one line per stone, ending in DONE.
inline std::vector<std::string> boardLines(const KnownReply& c) {
    std::vector<std::string> lines{"BOARD"};
    for (int cell : c.opponent) {
        lines.push_back(brain::formatCell(cell, c.size) + ",2");
    }
    for (int cell : c.own) {
        lines.push_back(brain::formatCell(cell, c.size) + ",1");
    }
    lines.push_back("DONE");
    return lines;
}

// Bytes sent after "START 15" and "TURN 7,7", answered by exactly one
// "ERROR <error>" line that leaves the position as it was.
struct BadInput {
    const char* name;
    std::string bytes;
    std::string error;
};

inline const std::vector<BadInput> BadInputs{
    {"MalformedNumber", "TURN 7,seven\r\n", "expected x,y with whole numbers"},
    {"MissingCoordinate", "TURN 7\r\n", "expected x,y"},
    {"MalformedSeparator", "TURN 7;7\r\n", "expected x,y"},
    {"NumberTooLong", "TURN 99999999999,1\r\n", "expected x,y with whole numbers"},
    {"Fraction", "TURN 3.5,2\r\n", "expected x,y with whole numbers"},
    {"OffTheBoard", "TURN 15,0\r\n", "coordinates outside 0..14"},
    {"RowOffTheBoard", "TURN 14,15\r\n", "coordinates outside 0..14"},
    {"Occupied", "TURN 7,7\r\n", "that cell is occupied"},
    {"TakebackOfAnEmptyCell", "TAKEBACK 0,0\r\n", "no stone on that cell"},
    {"TakebackMalformed", "TAKEBACK 0:0\r\n", "expected x,y"},
    {"BeginOnAStartedGame", "BEGIN\r\n", "BEGIN is only for an empty board"},
    {"RepeatedBoardCell", "BOARD\r\n1,1,1\r\n1,1,2\r\nDONE\r\n", "BOARD names a cell twice"},
    {"ContinuousBoard", "BOARD\r\n1,1,3\r\nDONE\r\n", "continuous games (field 3) are not played"},
    {"BoardFieldOutOfRange", "BOARD\r\n1,1,4\r\nDONE\r\n", "the field of a BOARD line is 1 or 2"},
    {"BoardLineWithoutField", "BOARD\r\n1,1\r\nDONE\r\n", "expected x,y"},
    {"BoardLineOffTheBoard", "BOARD\r\n15,7,1\r\nDONE\r\n", "coordinates outside 0..14"},
    {"BoardLineSeparators", "BOARD\r\n7;7;1\r\nDONE\r\n", "BOARD lines are x,y,f"},
    {"BoardLineNegative", "BOARD\r\n-1,7,1\r\nDONE\r\n", "expected x,y with whole numbers"},
    {"Swap2TwoStones", "SWAP2BOARD\r\n1,1\r\n2,2\r\nDONE\r\n", "SWAP2BOARD takes 0, 3 or 5 stones"},
    {"Swap2SixStones", "SWAP2BOARD\r\n1,1\r\n2,2\r\n3,3\r\n4,4\r\n5,5\r\n6,6\r\nDONE\r\n",
     "SWAP2BOARD takes 0, 3 or 5 stones"},
    {"Swap2RepeatedCell", "SWAP2BOARD\r\n1,1\r\n2,2\r\n1,1\r\nDONE\r\n",
     "SWAP2BOARD names a cell twice"},
    {"Swap2Malformed", "SWAP2BOARD\r\n1,1\r\nx,2\r\n3,3\r\nDONE\r\n",
     "expected x,y with whole numbers"},
    {"Swap2OffTheBoard", "SWAP2BOARD\r\n1,1\r\n2,15\r\n3,3\r\nDONE\r\n",
     "coordinates outside 0..14"},
    {"Swap2WithoutComma", "SWAP2BOARD\r\n1 1\r\nDONE\r\n", "expected x,y"},
    {"OverLongLine", "TURN " + std::string(10000, '1') + ",1\r\n", "line longer than 4096 bytes"},
    {"NulBytes", std::string("TURN 1\0,1\r\n", 11), "line holds bytes other than printable ASCII"},
    {"NonAscii", "TURN \xef\xbc\x91,1\r\n", "line holds bytes other than printable ASCII"},
};

} // namespace corvella::testing
