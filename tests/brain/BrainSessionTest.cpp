// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrainSession.h"
#include "CasePrinting.h"
#include "LineSplitter.h"
#include "ProtocolCases.h"
#include "ProtocolText.h"
#include "Stones.h"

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

TEST(BrainSession, StartsFifteenAndTwentyAndKeepsTheGameOnOtherSizes) {
    BrainSession session(Level::Advanced, 1);
    EXPECT_EQ(talk(session, {"START 19"}), "ERROR only 15x15 and 20x20 boards are played\n");
    EXPECT_EQ(talk(session, {"START x"}), "ERROR START needs the board size, a whole number\n");
    EXPECT_EQ(talk(session, {"RECTSTART 15,16"}), "ERROR only 15x15 and 20x20 boards are played\n");
    EXPECT_EQ(talk(session, {"TURN 7,7"}), "ERROR no game: send START first\n");
    EXPECT_EQ(talk(session, {"RECTSTART 15,15"}), "OK\n");
    EXPECT_EQ(talk(session, {"start 15"}), "OK\n");
    EXPECT_EQ(session.boardSize(), 15);

    EXPECT_EQ(talk(session, {"START 20"}), "OK\n");
    EXPECT_EQ(session.boardSize(), 20);
    EXPECT_EQ(talk(session, {"TURN 19,19"}).back(), '\n');
    const BoardStateOf<20> before = session.position<20>();
    EXPECT_EQ(before.Board[399], 1);
    for (const char* refused : {"START 25", "RECTSTART 20,15", "START 0"}) {
        EXPECT_EQ(talk(session, {refused}), "ERROR only 15x15 and 20x20 boards are played\n");
        EXPECT_EQ(session.boardSize(), 20);
        EXPECT_EQ(session.position<20>(), before);
    }
    EXPECT_EQ(talk(session, {"TURN 20,0"}), "ERROR coordinates outside 0..19\n");
    EXPECT_EQ(talk(session, {"TAKEBACK 19,19"}), "OK\n");
    EXPECT_EQ(talk(session, {"RECTSTART 20,20"}), "OK\n");
}

TEST(BrainSession, AnswersAboutAndUnknownCommands) {
    BrainSession session(Level::Advanced, 1);
    EXPECT_EQ(talk(session, {"ABOUT"}), std::string(AboutReply) + "\n");
    EXPECT_EQ(std::string(AboutReply),
              R"(name="Corvella", version="1.5", author="the Corvella developers", country="n/a")");
    EXPECT_EQ(talk(session, {"PLAY 7,7", "SUGGEST"}), "UNKNOWN PLAY\nUNKNOWN SUGGEST\n");
    EXPECT_EQ(talk(session, {""}), "");
    std::string out;
    EXPECT_FALSE(session.handle("END", out));
    EXPECT_EQ(out, "");
}

// INFO never answers when it arrives. What it could not use is said in one
// MESSAGE line just before the reply to the next command that is not INFO.
TEST(BrainSession, InfoIsSilentAndItsNotesPrecedeTheNextReply) {
    BrainSession session(Level::Advanced, 1);
    EXPECT_EQ(talk(session, {"INFO timeout_turn 5000", "INFO max_memory 83886080", "INFO rule 0",
                             "INFO folder /tmp", "INFO game_type 1", "INFO timeout_turn x"}),
              "");
    EXPECT_EQ(talk(session, {"ABOUT"}), std::string(AboutReply) + "\n");

    EXPECT_EQ(talk(session, {"INFO rule 4"}), "");
    EXPECT_EQ(talk(session, {"INFO rule five", "INFO rule 4"}), "");
    EXPECT_EQ(talk(session, {"START 15"}),
              "MESSAGE Corvella plays freestyle: five or more in a row wins; INFO rule needs a "
              "whole number; Corvella plays freestyle\nOK\n");
    EXPECT_EQ(talk(session, {"ABOUT"}), std::string(AboutReply) + "\n");

    // A body command's lines have no reply: the note waits for its DONE.
    EXPECT_EQ(talk(session, {"INFO rule 8", "BOARD", "7,7,2"}), "");
    EXPECT_EQ(talk(session, {"DONE"}),
              "MESSAGE Corvella plays freestyle: five or more in a row wins\n6,6\n");
    // An error is a reply like any other.
    EXPECT_EQ(talk(session, {"INFO rule 2", "TURN 7,7"}),
              "MESSAGE Corvella plays freestyle: five or more in a row wins\n"
              "ERROR that cell is occupied\n");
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
    session.handle("START " + std::to_string(c.size), out);
    for (const std::string& line : testing::boardLines(c)) {
        session.handle(line, out);
    }
    EXPECT_EQ(out, "OK\n" + formatCell(c.cell, c.size) + "\n");
    if (c.size == 20) {
        EXPECT_EQ(session.position<20>().Board[c.cell], 2);
        EXPECT_EQ(session.position<20>(), session.position<20>().recounted());
    } else {
        EXPECT_EQ(session.position<BoardSize>().Board[c.cell], 2);
        EXPECT_EQ(session.position<BoardSize>(), session.position<BoardSize>().recounted());
    }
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
    const BoardState before = session.position<BoardSize>();

    EXPECT_EQ(feed(session, c.bytes), "ERROR " + c.error + "\n");
    EXPECT_EQ(session.position<BoardSize>(), before);
    // And the conversation goes on.
    EXPECT_EQ(feed(session, "ABOUT\r\n"), std::string(AboutReply) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Protocol, BadInputs, ::testing::ValuesIn(testing::BadInputs),
                         [](const auto& info) { return info.param.name; });

TEST(BrainSession, TakebackThenTurnReplaysLikeAFreshPosition) {
    BrainSession session(Level::Advanced, 1);
    std::string out;
    session.handle("START 15", out);
    session.handle("TURN 7,7", out);
    const BoardState afterFirst = session.position<BoardSize>();
    session.handle("TURN 9,9", out);
    const std::string reply = out.substr(out.rfind('\n', out.size() - 2) + 1);
    out.clear();
    std::string ownCell = reply.substr(0, reply.size() - 1);
    session.handle("TAKEBACK " + ownCell, out);
    session.handle("TAKEBACK 9,9", out);
    EXPECT_EQ(out, "OK\nOK\n");
    EXPECT_EQ(session.position<BoardSize>().Board, afterFirst.Board);
    EXPECT_EQ(session.position<BoardSize>(), session.position<BoardSize>().recounted());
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
        session.handle(formatCell(cell, 15) + (cell % 2 ? ",1" : ",2"), out);
    }
    session.handle("DONE", out);
    EXPECT_EQ(out, "OK\nERROR the board is full: no move is possible\n");

    // With one empty cell, a TURN there would leave no reply.
    out.clear();
    session.handle("BOARD", out);
    for (int cell = 1; cell < CellCount; ++cell) {
        session.handle(formatCell(cell, 15) + (cell % 2 ? ",1" : ",2"), out);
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
        const auto cell = parseCell(move, 15, why);
        ASSERT_TRUE(cell) << move;
        EXPECT_GE(rowOf(*cell), 4);
        EXPECT_LE(rowOf(*cell), 10);
        EXPECT_GE(columnOf(*cell), 4);
        EXPECT_LE(columnOf(*cell), 10);

        out.clear();
        session.handle("START 20", out);
        session.handle("BEGIN", out);
        const auto large = parseCell(out.substr(3, out.size() - 4), 20, why);
        ASSERT_TRUE(large) << out;
        EXPECT_GE(*large / 20, 6);
        EXPECT_LE(*large / 20, 12);
        EXPECT_GE(*large % 20, 6);
        EXPECT_LE(*large % 20, 12);
        EXPECT_EQ(session.position<20>().Board[*large], 2);
    }
}

// Swap2 (the three replies the extension allows) and other managers'
// multi-line commands, each answered with exactly one line.
TEST(BrainSession, Swap2OpensChoosesAndPlays) {
    BrainSession session(Level::Advanced, 1);
    EXPECT_EQ(talk(session, {"START 15", "SWAP2BOARD", "DONE"}), "OK\n7,7 8,8 9,7\n");
    // The program holds the opening with black as its own side.
    EXPECT_EQ(session.position<BoardSize>().Board[112], 2);
    EXPECT_EQ(session.position<BoardSize>().Board[128], 1);
    EXPECT_EQ(session.position<BoardSize>().Board[114], 2);

    // Black's two stones side by side in the centre, white's in a corner:
    // black is better, so it takes black.
    EXPECT_EQ(talk(session, {"SWAP2BOARD", "7,7", "0,0", "8,7", "DONE"}), "SWAP\n");
    EXPECT_EQ(session.position<BoardSize>().Board[112], 2);
    EXPECT_EQ(session.position<BoardSize>().Board[0], 1);

    // Black's stones in corners, white's in the centre: it stays white and
    // places white's next stone as the engine would.
    const std::string move = talk(session, {"SWAP2BOARD", "0,0", "7,7", "14,14", "DONE"});
    BoardState expected = testing::stones({0, 224}, {112});
    const Cell cell = expected.Attempt();
    EXPECT_EQ(move, formatCell(cell, 15) + "\n");
    expected.placeStone(cell, 1);
    EXPECT_EQ(session.position<BoardSize>(), expected);

    // Five stones: the same choice between black and white's next stone.
    const std::string fifth =
        talk(session, {"SWAP2BOARD", "7,7", "0,0", "8,7", "14,0", "9,7", "DONE"});
    EXPECT_EQ(fifth, "SWAP\n");
    const std::string sixth =
        talk(session, {"SWAP2BOARD", "0,0", "7,7", "14,14", "7,8", "0,14", "DONE"});
    std::string why;
    ASSERT_TRUE(parseCell(sixth.substr(0, sixth.size() - 1), 15, why)) << sixth;
}

TEST(BrainSession, UnknownMultiLineCommandsAreReadToTheirDone) {
    BrainSession session(Level::Advanced, 1);
    EXPECT_EQ(talk(session, {"START 15", "TURN 7,7"}).substr(0, 3), "OK\n");
    const BoardState before = session.position<BoardSize>();
    EXPECT_EQ(talk(session, {"YXBOARD", "7,7,1", "8,8,2", "9,9,1", "DONE"}), "UNKNOWN YXBOARD\n");
    EXPECT_EQ(talk(session, {"PUTBOARD", "DONE"}), "UNKNOWN PUTBOARD\n");
    // Once its body has begun, any line up to DONE belongs to it.
    EXPECT_EQ(talk(session, {"YXBOARD", "1,2,1", "garbage", "ABOUT", "DONE"}), "UNKNOWN YXBOARD\n");
    EXPECT_EQ(session.position<BoardSize>(), before);
    // An unknown single-line command leaves the next command alone.
    EXPECT_EQ(talk(session, {"SUGGEST", "ABOUT"}),
              "UNKNOWN SUGGEST\n" + std::string(AboutReply) + "\n");
}

} // namespace
} // namespace corvella::brain
