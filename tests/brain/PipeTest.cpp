#include "BrainProcess.h"
#include "Cell.h"
#include "Protocol.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>

namespace corvella {
namespace {

using testing::BrainProcess;

const std::string Brain = CORVELLA_BRAIN;

// Reads x,y and checks that it names an empty cell of `board`, which it then
// marks as the program's.
::testing::AssertionResult playedOnEmptyCell(const std::optional<std::string>& reply,
                                             std::array<int, CellCount>& board) {
    if (!reply) {
        return ::testing::AssertionFailure() << "no reply";
    }
    std::string why;
    const auto cell = brain::parseCell(*reply, why);
    if (!cell || !std::regex_match(*reply, std::regex("[0-9]+,[0-9]+"))) {
        return ::testing::AssertionFailure() << "malformed move '" << *reply << "'";
    }
    if (board[*cell] != 0) {
        return ::testing::AssertionFailure() << "played on occupied " << *reply;
    }
    board[*cell] = 1;
    return ::testing::AssertionSuccess();
}

TEST(PipeBrain, PlaysAWholeGameFromBeginWithTurns) {
    for (const char* level : {"beginner", "advanced"}) {
        BrainProcess brain(Brain, {"--level", level, "--seed", "7"});
        ASSERT_TRUE(brain.running());
        EXPECT_EQ(brain.ask("START 15"), "OK");
        std::array<int, CellCount> board{};
        ASSERT_TRUE(playedOnEmptyCell(brain.ask("BEGIN"), board));
        // The opponent takes the first empty cell in a fixed scrambled order.
        int moves = 0;
        for (int k = 0; k < CellCount && moves < 100; ++k) {
            const int cell = (k * 97 + 13) % CellCount;
            if (board[cell] != 0) {
                continue;
            }
            board[cell] = 2;
            ASSERT_TRUE(playedOnEmptyCell(brain.ask("TURN " + brain::formatCell(cell)), board))
                << level << " move " << moves;
            ++moves;
        }
        EXPECT_EQ(moves, 100);
        brain.send("END\r\n");
        EXPECT_EQ(brain.waitExit(), 0);
        EXPECT_EQ(brain.unreadOutput(), "");
    }
}

TEST(PipeBrain, BoardPositionsGetTheEnginesReplyAtBothLevels) {
    struct Case {
        const char* level;
        std::vector<std::string> lines;
        std::string reply;
    };
    const std::vector<Case> cases{
        // Opponent on 111..113 (row 7, columns 6..8), program on 20, 35, 50
        // (column 5, rows 1..3): the advanced level makes its four at 65
        // (5,4); the beginner, which has no rule for open threes, reaches
        // 110 (5,7) through its one-stone search.
        {"advanced", {"6,7,2", "7,7,2", "8,7,2", "5,1,1", "5,2,1", "5,3,1"}, "5,4"},
        {"beginner", {"6,7,2", "7,7,2", "8,7,2", "5,1,1", "5,2,1", "5,3,1"}, "5,7"},
        // The program's own five comes first: 67 (7,4).
        {"beginner",
         {"6,7,2", "7,7,2", "8,7,2", "9,7,2", "7,0,1", "7,1,1", "7,2,1", "7,3,1"},
         "7,4"},
        // A lone opponent stone in the centre: 96 (6,6) at both levels.
        {"advanced", {"7,7,2"}, "6,6"},
    };
    for (const Case& c : cases) {
        BrainProcess brain(Brain, {"--level", c.level});
        EXPECT_EQ(brain.ask("START 15"), "OK");
        brain.send("BOARD\r\n");
        for (const std::string& line : c.lines) {
            brain.send(line + "\r\n");
        }
        EXPECT_EQ(brain.ask("DONE"), c.reply) << c.level;
    }
}

TEST(PipeBrain, TakebackThenTurn) {
    BrainProcess brain(Brain, {"--seed", "1"});
    EXPECT_EQ(brain.ask("START 15"), "OK");
    const auto first = brain.ask("TURN 7,7");
    ASSERT_TRUE(first);
    EXPECT_EQ(brain.ask("TAKEBACK " + *first), "OK");
    EXPECT_EQ(brain.ask("TAKEBACK 7,7"), "OK");
    // The board is empty again: the same stone gets the same answer.
    EXPECT_EQ(brain.ask("TURN 7,7"), first);
}

struct BadInput {
    const char* name;
    std::string bytes;
    std::string error;
};

class PipeBadInput : public ::testing::TestWithParam<BadInput> {};

// Each bad input gets one ERROR line; the position is untouched, which the
// reply to the same TURN afterwards shows, and the program keeps running.
TEST_P(PipeBadInput, AnswersOneErrorAndKeepsThePosition) {
    const BadInput& c = GetParam();
    BrainProcess reference(Brain, {"--seed", "3"});
    BrainProcess brain(Brain, {"--seed", "3"});
    for (BrainProcess* p : {&reference, &brain}) {
        EXPECT_EQ(p->ask("START 15"), "OK");
        ASSERT_TRUE(p->ask("TURN 7,7"));
    }
    ASSERT_TRUE(brain.send(c.bytes));
    const auto reply = brain.readLine();
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "ERROR " + c.error);
    EXPECT_EQ(brain.ask("TURN 3,3"), reference.ask("TURN 3,3"));
    EXPECT_EQ(brain.ask("ABOUT"), "name=\"Corvella\", version=\"1.5\"");
}

INSTANTIATE_TEST_SUITE_P(
    Protocol, PipeBadInput,
    ::testing::Values(
        BadInput{"MalformedNumber", "TURN 7,seven\r\n", "expected x,y with whole numbers"},
        BadInput{"MalformedSeparator", "TURN 7;7\r\n", "expected x,y"},
        BadInput{"OffTheBoard", "TURN 15,0\r\n", "coordinates outside 0..14"},
        BadInput{"Occupied", "TURN 7,7\r\n", "that cell is occupied"},
        BadInput{"TakebackOfAnEmptyCell", "TAKEBACK 0,0\r\n", "no stone on that cell"},
        BadInput{"RepeatedBoardCell", "BOARD\r\n1,1,1\r\n1,1,2\r\nDONE\r\n",
                 "BOARD names a cell twice"},
        BadInput{"ContinuousBoard", "BOARD\r\n1,1,3\r\nDONE\r\n",
                 "continuous games (field 3) are not played"},
        BadInput{"BeginOnAStartedGame", "BEGIN\r\n", "BEGIN is only for an empty board"},
        BadInput{"OverLongLine", "TURN " + std::string(10000, '1') + ",1\r\n",
                 "line longer than 4096 bytes"},
        BadInput{"NulBytes", std::string("TURN 1\0,1\r\n", 11),
                 "line holds bytes other than printable ASCII"},
        BadInput{"NonAscii", "TURN \xef\xbc\x91,1\r\n",
                 "line holds bytes other than printable ASCII"}),
    [](const auto& info) { return info.param.name; });

TEST(PipeBrain, CommandsBeforeStartAreErrors) {
    BrainProcess brain(Brain);
    for (const char* line : {"TURN 1,1", "BEGIN", "TAKEBACK 1,1"}) {
        EXPECT_EQ(brain.ask(line), "ERROR no game: send START first") << line;
    }
    brain.send("BOARD\r\n1,1,1\r\n");
    EXPECT_EQ(brain.ask("DONE"), "ERROR no game: send START first");
    EXPECT_EQ(brain.ask("START 19"), "ERROR only 15x15 boards are played");
    EXPECT_EQ(brain.ask("HELLO"), "UNKNOWN HELLO");
}

TEST(PipeBrain, EndsCleanly) {
    {
        BrainProcess brain(Brain);
        brain.send("START 15\r\nEND\r\nABOUT\r\n");
        EXPECT_EQ(brain.waitExit(), 0);
        EXPECT_EQ(brain.unreadOutput(), "OK\n");
    }
    {
        // End of input inside BOARD: no reply, status 0.
        BrainProcess brain(Brain);
        brain.send("START 15\r\nBOARD\r\n7,7,1\r\n");
        brain.closeInput();
        EXPECT_EQ(brain.waitExit(), 0);
        EXPECT_EQ(brain.unreadOutput(), "OK\n");
    }
    {
        // End of input anywhere else, even without a last line break.
        BrainProcess brain(Brain);
        brain.send("START 15\r\nABOUT");
        brain.closeInput();
        EXPECT_EQ(brain.waitExit(), 0);
        EXPECT_EQ(brain.unreadOutput(), "OK\nname=\"Corvella\", version=\"1.5\"\n");
    }
}

} // namespace
} // namespace corvella
