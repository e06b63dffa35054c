#include "BrainSession.h"
#include "LineSplitter.h"
#include "Protocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvella::brain {
namespace {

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

struct KnownReply {
    const char* name;
    std::vector<int> opponent;
    std::vector<int> own;
    Level level;
    int cell;
};

class BoardReplies : public ::testing::TestWithParam<KnownReply> {};

// The position as BOARD sends it; the reply is the engine's cell for that
// level, written x,y.
TEST_P(BoardReplies, AreTheEnginesChoice) {
    const KnownReply& c = GetParam();
    BrainSession session(c.level, 1);
    std::string out;
    session.handle("START 15", out);
    session.handle("BOARD", out);
    for (int cell : c.opponent) {
        session.handle(formatCell(cell) + ",2", out);
    }
    for (int cell : c.own) {
        session.handle(formatCell(cell) + ",1", out);
    }
    session.handle("DONE", out);
    EXPECT_EQ(out, "OK\n" + formatCell(c.cell) + "\n");
    EXPECT_EQ(session.position().Board[c.cell], 2);
    EXPECT_EQ(session.position(), session.position().recounted());
}

INSTANTIATE_TEST_SUITE_P(
    EnginePositions, BoardReplies,
    ::testing::Values(
        KnownReply{"LoneStone", {112}, {}, Level::Advanced, 96},
        KnownReply{"OpenThreeAdvanced", {111, 112, 113}, {}, Level::Advanced, 110},
        KnownReply{"SplitThree", {111, 112, 114}, {}, Level::Advanced, 113},
        KnownReply{"OwnFourAdvanced", {111, 112, 113}, {20, 35, 50}, Level::Advanced, 65},
        KnownReply{"OwnFourBeginner", {111, 112, 113}, {20, 35, 50}, Level::Beginner, 110},
        KnownReply{"FiveFirst", {111, 112, 113, 114}, {7, 22, 37, 52}, Level::Beginner, 67},
        KnownReply{"BlockFour", {111, 112, 113, 114}, {20, 35, 50}, Level::Advanced, 110}),
    [](const auto& info) { return info.param.name; });

TEST(BrainSession, BoardRejectsBadLinesWholeAndKeepsThePosition) {
    struct Case {
        std::vector<std::string_view> lines;
        std::string reply;
    };
    const std::vector<Case> cases{
        {{"7,7,1", "7,7,2"}, "ERROR BOARD names a cell twice\n"},
        {{"7,7,3"}, "ERROR continuous games (field 3) are not played\n"},
        {{"7,7,4"}, "ERROR the field of a BOARD line is 1 or 2\n"},
        {{"7,7"}, "ERROR expected x,y\n"},
        {{"15,7,1"}, "ERROR coordinates outside 0..14\n"},
        {{"7;7;1"}, "ERROR BOARD lines are x,y,f\n"},
        {{"-1,7,1"}, "ERROR expected x,y with whole numbers\n"},
    };
    for (const Case& c : cases) {
        BrainSession session(Level::Advanced, 1);
        std::string out;
        session.handle("START 15", out);
        session.handle("TURN 0,0", out);
        const BoardState before = session.position();
        out.clear();
        session.handle("BOARD", out);
        for (std::string_view line : c.lines) {
            session.handle(line, out);
        }
        session.handle("DONE", out);
        EXPECT_EQ(out, c.reply);
        EXPECT_EQ(session.position(), before);
        // And the conversation goes on.
        out.clear();
        session.handle("ABOUT", out);
        EXPECT_EQ(out, "name=\"Corvella\", version=\"1.5\"\n");
    }
}

TEST(BrainSession, BadCommandsAnswerErrorAndChangeNothing) {
    BrainSession session(Level::Advanced, 1);
    std::string out;
    session.handle("START 15", out);
    session.handle("TURN 7,7", out);
    const BoardState before = session.position();
    const std::pair<const char*, const char*> cases[] = {
        {"TURN 7,7", "ERROR that cell is occupied\n"},
        {"TURN 7", "ERROR expected x,y\n"},
        {"TURN 7,x", "ERROR expected x,y with whole numbers\n"},
        {"TURN 99999999999,1", "ERROR expected x,y with whole numbers\n"},
        {"TURN 14,15", "ERROR coordinates outside 0..14\n"},
        {"TURN 3.5,2", "ERROR expected x,y with whole numbers\n"},
        {"TAKEBACK 0,0", "ERROR no stone on that cell\n"},
        {"TAKEBACK 0:0", "ERROR expected x,y\n"},
        {"BEGIN", "ERROR BEGIN is only for an empty board\n"},
    };
    for (auto [line, reply] : cases) {
        out.clear();
        session.handle(line, out);
        EXPECT_EQ(out, reply) << line;
        EXPECT_EQ(session.position(), before) << line;
    }
    LineSplitter longLine;
    for (int i = 0; i < 5000; ++i) {
        longLine.push('1');
    }
    ASSERT_TRUE(longLine.push('\n'));
    out.clear();
    session.take(longLine, out);
    EXPECT_EQ(out, "ERROR line longer than 4096 bytes\n");
    EXPECT_EQ(session.position(), before);
}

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
