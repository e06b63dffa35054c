#include "BrainSession.h"
#include "CasePrinting.h"
#include "LineSplitter.h"
#include "Protocol.h"
#include "ProtocolCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvella::brain {
namespace {

using corvella::testing::PrintTo;

// Feeds lines and returns everything replied.
std::string talk(BrainSession& session, std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        session.handle(line, out);
    }
    return out;
}

TEST(BrainSession, StartsOnlyFifteenByFifteen) {
    BrainSession session(Level::Advanced, 1);
    EXPECT_EQ(talk(session, {"START 20"}), "ERROR only 15x15 boards are played\n");
    EXPECT_EQ(talk(session, {"START x"}), "ERROR START needs the board size, a whole number\n");
    EXPECT_EQ(talk(session, {"RECTSTART 15,16"}), "ERROR only 15x15 boards are played\n");
    EXPECT_EQ(talk(session, {"TURN 7,7"}), "ERROR no game: send START first\n");
    EXPECT_EQ(talk(session, {"RECTSTART 15,15"}), "OK\n");
    EXPECT_EQ(talk(session, {"start 15"}), "OK\n");
}

TEST(BrainSession, AnswersAboutInfoAndUnknownCommands) {
    BrainSession session(Level::Advanced, 1);
    EXPECT_EQ(talk(session, {"ABOUT"}), "name=\"Corvella\", version=\"1.5\"\n");
    EXPECT_EQ(talk(session, {"INFO timeout_turn 5000", "INFO max_memory 83886080", "INFO rule 0",
                             "INFO folder /tmp", "INFO game_type 1"}),
              "");
    EXPECT_EQ(talk(session, {"INFO rule 4"}),
              "MESSAGE Corvella plays freestyle: five or more in a row wins\n");
    EXPECT_EQ(talk(session, {"INFO rule five"}), "ERROR INFO rule needs a whole number\n");
    EXPECT_EQ(talk(session, {"PLAY 7,7", "SUGGEST"}), "UNKNOWN PLAY\nUNKNOWN SUGGEST\n");
    EXPECT_EQ(talk(session, {""}), "");
    std::string out;
    EXPECT_FALSE(session.handle("END", out));
    EXPECT_EQ(out, "");
}

// Feeds raw bytes as the program's main loop does, through a LineSplitter.
std::string feed(BrainSession& session, std::string_view bytes) {
    std::string out;
    LineSplitter lines;
    for (char c : bytes) {
        if (lines.push(static_cast<unsigned char>(c))) {
            session.take(lines, out);
        }
    }
    return out;
}

class BoardReplies : public ::testing::TestWithParam<testing::KnownReply> {};

// The position as BOARD sends it; the reply is the engine's cell for that
// level, written x,y.
TEST_P(BoardReplies, AreTheEnginesChoice) {
    const testing::KnownReply& c = GetParam();
    BrainSession session(c.beginner ? Level::Beginner : Level::Advanced, 1);
    std::string out;
    session.handle("START 15", out);
    for (const std::string& line : testing::boardLines(c)) {
        session.handle(line, out);
    }
    EXPECT_EQ(out, "OK\n" + formatCell(c.cell) + "\n");
    EXPECT_EQ(session.position().Board[c.cell], 2);
    EXPECT_EQ(session.position(), session.position().recounted());
}

INSTANTIATE_TEST_SUITE_P(EnginePositions, BoardReplies, ::testing::ValuesIn(testing::KnownReplies),
                         [](const auto& info) { return info.param.name; });

class BadInputs : public ::testing::TestWithParam<testing::BadInput> {};

TEST_P(BadInputs, AnswerOneErrorAndKeepThePosition) {
    const testing::BadInput& c = GetParam();
    BrainSession session(Level::Advanced, 1);
    std::string out;
    session.handle("START 15", out);
    session.handle("TURN 7,7", out);
    const BoardState before = session.position();

    EXPECT_EQ(feed(session, c.bytes), "ERROR " + c.error + "\n");
    EXPECT_EQ(session.position(), before);
    // And the conversation goes on.
    EXPECT_EQ(feed(session, "ABOUT\r\n"), "name=\"Corvella\", version=\"1.5\"\n");
}

INSTANTIATE_TEST_SUITE_P(Protocol, BadInputs, ::testing::ValuesIn(testing::BadInputs),
                         [](const auto& info) { return info.param.name; });

TEST(BrainSession, TakebackThenTurnReplaysLikeAFreshPosition) {
    BrainSession session(Level::Advanced, 1);
    std::string out;
    session.handle("START 15", out);
    session.handle("TURN 7,7", out);
    const BoardState afterFirst = session.position();
    session.handle("TURN 9,9", out);
    const std::string reply = out.substr(out.rfind('\n', out.size() - 2) + 1);
    out.clear();
    std::string ownCell = reply.substr(0, reply.size() - 1);
    session.handle("TAKEBACK " + ownCell, out);
    session.handle("TAKEBACK 9,9", out);
    EXPECT_EQ(out, "OK\nOK\n");
    EXPECT_EQ(session.position().Board, afterFirst.Board);
    EXPECT_EQ(session.position(), session.position().recounted());
    out.clear();
    session.handle("TURN 9,9", out);
    EXPECT_EQ(out, reply);
}

TEST(BrainSession, FullBoardHasNoMove) {
    BrainSession session(Level::Advanced, 1);
    std::string out;
    session.handle("START 15", out);
    session.handle("BOARD", out);
    for (int cell = 0; cell < CellCount; ++cell) {
        session.handle(formatCell(cell) + (cell % 2 ? ",1" : ",2"), out);
    }
    session.handle("DONE", out);
    EXPECT_EQ(out, "OK\nERROR the board is full: no move is possible\n");

    // With one empty cell, a TURN there would leave no reply.
    out.clear();
    session.handle("BOARD", out);
    for (int cell = 1; cell < CellCount; ++cell) {
        session.handle(formatCell(cell) + (cell % 2 ? ",1" : ",2"), out);
    }
    session.handle("DONE", out);
    EXPECT_EQ(out, "0,0\n");
    out.clear();
    session.handle("TAKEBACK 0,0", out);
    session.handle("TAKEBACK 1,0", out);
    session.handle("TURN 0,0", out);
    EXPECT_EQ(out, "OK\nOK\n1,0\n");
    out.clear();
    session.handle("TAKEBACK 1,0", out);
    session.handle("TURN 1,0", out);
    EXPECT_EQ(out, "OK\nERROR no empty cell would be left for a reply\n");
}

TEST(BrainSession, OpeningStoneFallsInTheCentralSquare) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        BrainSession session(seed % 2 ? Level::Beginner : Level::Advanced, seed);
        std::string out;
        session.handle("START 15", out);
        session.handle("BEGIN", out);
        const std::string move = out.substr(3, out.size() - 4);
        std::string why;
        const auto cell = parseCell(move, why);
        ASSERT_TRUE(cell) << move;
        EXPECT_GE(rowOf(*cell), 4);
        EXPECT_LE(rowOf(*cell), 10);
        EXPECT_GE(columnOf(*cell), 4);
        EXPECT_LE(columnOf(*cell), 10);
    }
}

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
    EXPECT_EQ(split("caf\xc3\xa9\nA\rB\nC"), (Lines{"<bad>", "<bad>", "C"}));
    EXPECT_EQ(split(std::string(5000, 'x') + "\nABOUT\n"), (Lines{"<long 4096>", "ABOUT"}));
    EXPECT_EQ(split(std::string(4096, 'x') + "\n"), (Lines{std::string(4096, 'x')}));
}

} // namespace
} // namespace corvella::brain
