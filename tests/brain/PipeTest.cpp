#include "BrainProcess.h"
#include "CasePrinting.h"
#include "Cell.h"
#include "Protocol.h"
#include "ProtocolCases.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>

namespace corvella {
namespace {

using testing::PrintTo;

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

class PipeBoardReplies : public ::testing::TestWithParam<testing::KnownReply> {};

TEST_P(PipeBoardReplies, AreTheEnginesChoice) {
    const testing::KnownReply& c = GetParam();
    BrainProcess brain(Brain, {"--level", c.beginner ? "beginner" : "advanced"});
    EXPECT_EQ(brain.ask("START 15"), "OK");
    const std::vector<std::string> lines = testing::boardLines(c);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        brain.send(lines[i] + "\r\n");
    }
    EXPECT_EQ(brain.ask(lines.back()), brain::formatCell(c.cell));
}

INSTANTIATE_TEST_SUITE_P(EnginePositions, PipeBoardReplies,
                         ::testing::ValuesIn(testing::KnownReplies),
                         [](const auto& info) { return info.param.name; });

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

class PipeBadInput : public ::testing::TestWithParam<testing::BadInput> {};

// Each bad input gets one ERROR line; the position is untouched, which the
// reply to the same TURN afterwards shows, and the program keeps running.
TEST_P(PipeBadInput, AnswersOneErrorAndKeepsThePosition) {
    const testing::BadInput& c = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Protocol, PipeBadInput, ::testing::ValuesIn(testing::BadInputs),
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
