// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrainProcess.h"
#include "BrainSession.h"
#include "CasePrinting.h"
#include "Cell.h"
#include "ProtocolCases.h"
#include "ProtocolText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

// The protocol player as a tournament manager runs it: a separate process on
// the other end of two pipes. By default the Linux program; with
// CORVELLA_BRAIN_COMMAND set (words separated by '|', such as
// "wine|pbrain-corvella.exe") any other build of it, which must then answer
// exactly as the Linux program does.
namespace corvella {
namespace {

using testing::BrainProcess;
using testing::PrintTo;

const std::string LinuxBrain = CORVELLA_BRAIN;
const std::string About(brain::AboutReply);

std::vector<std::string> commandWords() {
    const char* command = std::getenv("CORVELLA_BRAIN_COMMAND");
    std::vector<std::string> words;
    std::string word;
    for (const char* c = command != nullptr ? command : ""; *c != '\0'; ++c) {
        if (*c == '|') {
            words.push_back(word);
            word.clear();
        } else {
            word += *c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words.empty() ? std::vector<std::string>{LinuxBrain} : words;
}

struct BrainCommand {
    std::string program;
    std::vector<std::string> arguments;
};

// The program under test, with the given options.
BrainCommand brainCommand(const std::vector<std::string>& options) {
    std::vector<std::string> words = commandWords();
    const std::string program = words.front();
    words.erase(words.begin());
    words.insert(words.end(), options.begin(), options.end());
    return {program, words};
}

BrainProcess launchBrain(const std::vector<std::string>& options) {
    const BrainCommand command = brainCommand(options);
    return BrainProcess(command.program, command.arguments);
}

// The program under test, launched and answering before its replies are
// judged: its first reply, to ABOUT, may take as long as a program takes to
// start (Wine sets itself up first), and a program that never answers is
// told apart from a wrong answer.
class StartedBrain : public BrainProcess {
public:
    explicit StartedBrain(const BrainCommand& command)
        : BrainProcess(command.program, command.arguments) {
        EXPECT_EQ(ask("ABOUT"), About) << "the player did not start";
    }
};

StartedBrain startBrain(const std::vector<std::string>& options = {}) {
    return StartedBrain(brainCommand(options));
}

// A move as the protocol writes it: two numbers and a comma, with no
// space, sign or anything else.
bool isMoveText(std::string_view text) {
    const auto digits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const auto comma = text.find(',');
    return comma != std::string_view::npos && digits(text.substr(0, comma)) &&
           digits(text.substr(comma + 1));
}

// Reads x,y and checks that it names an empty cell of `board`, which it then
// marks as the program's.
::testing::AssertionResult playedOnEmptyCell(const std::optional<std::string>& reply,
                                             std::vector<int>& board, int size) {
    if (!reply) {
        return ::testing::AssertionFailure() << "no reply";
    }
    std::string why;
    const auto cell = brain::parseCell(*reply, size, why);
    if (!cell || !isMoveText(*reply)) {
        return ::testing::AssertionFailure() << "malformed move '" << *reply << "'";
    }
    if (board[static_cast<std::size_t>(*cell)] != 0) {
        return ::testing::AssertionFailure() << "played on occupied " << *reply;
    }
    board[static_cast<std::size_t>(*cell)] = 1;
    return ::testing::AssertionSuccess();
}

TEST(PipeBrain, PlaysWholeGamesToAFullBoardOnEveryBoard) {
    for (int size : BoardSizes) {
        for (const char* level : {"beginner", "advanced"}) {
            auto brain = startBrain({"--level", level, "--seed", "7"});
            ASSERT_TRUE(brain.running());
            EXPECT_EQ(brain.ask("START " + std::to_string(size)), "OK");
            const int cells = size * size;
            std::vector<int> board(static_cast<std::size_t>(cells));
            ASSERT_TRUE(playedOnEmptyCell(brain.ask("BEGIN"), board, size));
            // The opponent takes the first empty cell in a fixed scrambled order
            // (97 is prime to both cell counts), until the board is full but
            // for one cell, which no TURN may take: no reply would be left.
            int moves = 0;
            int stones = 1;
            for (int k = 0; k < cells; ++k) {
                const int cell = (k * 97 + 13) % cells;
                if (board[static_cast<std::size_t>(cell)] != 0) {
                    continue;
                }
                if (cells - stones < 2) {
                    EXPECT_EQ(brain.ask("TURN " + brain::formatCell(cell, size)),
                              "ERROR no empty cell would be left for a reply");
                    break;
                }
                board[static_cast<std::size_t>(cell)] = 2;
                ASSERT_TRUE(playedOnEmptyCell(brain.ask("TURN " + brain::formatCell(cell, size)),
                                              board, size))
                    << size << " " << level << " move " << moves;
                ++moves;
                stones += 2;
            }
            EXPECT_EQ(moves, (cells - 1) / 2);
            brain.send("END\r\n");
            EXPECT_EQ(brain.waitExit(), 0);
            EXPECT_EQ(brain.unreadOutput(), "");
        }
    }
}

// --help answers on standard output and succeeds; a bad option or value is
// refused with status 2 before anything is read; a seed may be any 64-bit
// unsigned number.
TEST(PipeBrain, OptionsAreCheckedBeforeThePlayStarts) {
    const std::string usage = "usage: ";
    {
        BrainProcess brain = launchBrain({"--help"});
        EXPECT_EQ(brain.waitExit(), 0);
        EXPECT_EQ(brain.unreadOutput().find(usage), 0u);
    }
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--level", "expert"},
                                                {"--seed", "18446744073709551616"},
                                                {"--seed", "-1"},
                                                {"--seed", "12x"},
                                                {"--seed"},
                                                {"--colour", "black"}}) {
        BrainProcess brain = launchBrain(bad);
        EXPECT_EQ(brain.waitExit(), 2) << bad.front() << " " << bad.back();
        EXPECT_EQ(brain.unreadOutput(), "") << bad.front() << " " << bad.back();
    }
    for (const char* seed : {"4294967296", "12345678901", "18446744073709551615"}) {
        auto brain = startBrain({"--seed", seed});
        EXPECT_EQ(brain.ask("START 15"), "OK") << seed;
        std::vector<int> board(225, 0);
        EXPECT_TRUE(playedOnEmptyCell(brain.ask("BEGIN"), board, 15)) << seed;
    }
}

class PipeBoardReplies : public ::testing::TestWithParam<testing::KnownReply> {};

TEST_P(PipeBoardReplies, AreTheEnginesChoice) {
    const testing::KnownReply& c = GetParam();
    auto brain = startBrain({"--level", c.beginner ? "beginner" : "advanced"});
    EXPECT_EQ(brain.ask("START " + std::to_string(c.size)), "OK");
    const std::vector<std::string> lines = testing::boardLines(c);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        brain.send(lines[i] + "\r\n");
    }
    EXPECT_EQ(brain.ask(lines.back()), brain::formatCell(c.cell, c.size));
}

INSTANTIATE_TEST_SUITE_P(EnginePositions, PipeBoardReplies,
                         ::testing::ValuesIn(testing::KnownReplies),
                         [](const auto& info) { return info.param.name; });

TEST(PipeBrain, TakebackThenTurn) {
    auto brain = startBrain({"--seed", "1"});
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
    auto reference = startBrain({"--seed", "3"});
    auto brain = startBrain({"--seed", "3"});
    for (BrainProcess* p : {&reference, &brain}) {
        EXPECT_EQ(p->ask("START 15"), "OK");
        ASSERT_TRUE(p->ask("TURN 7,7"));
    }
    ASSERT_TRUE(brain.send(c.bytes));
    const auto reply = brain.readLine();
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "ERROR " + c.error);
    EXPECT_EQ(brain.ask("TURN 3,3"), reference.ask("TURN 3,3"));
    EXPECT_EQ(brain.ask("ABOUT"), About);
}

INSTANTIATE_TEST_SUITE_P(Protocol, PipeBadInput, ::testing::ValuesIn(testing::BadInputs),
                         [](const auto& info) { return info.param.name; });

TEST(PipeBrain, CommandsBeforeStartAreErrors) {
    auto brain = startBrain();
    for (const char* line : {"TURN 1,1", "BEGIN", "TAKEBACK 1,1"}) {
        EXPECT_EQ(brain.ask(line), "ERROR no game: send START first") << line;
    }
    brain.send("BOARD\r\n1,1,1\r\n");
    EXPECT_EQ(brain.ask("DONE"), "ERROR no game: send START first");
    EXPECT_EQ(brain.ask("START 19"), "ERROR only 15x15 and 20x20 boards are played");
    EXPECT_EQ(brain.ask("HELLO"), "UNKNOWN HELLO");
}

// INFO writes nothing when it arrives; a note on it comes just before the
// reply to the next other command. Multi-line commands get one reply each.
TEST(PipeBrain, InfoIsSilentAndMultiLineCommandsGetOneReply) {
    auto brain = startBrain({"--seed", "5"});
    EXPECT_EQ(brain.ask("START 20"), "OK");
    brain.send("INFO timeout_turn 1000\r\nINFO rule 1\r\n");
    EXPECT_TRUE(brain.silentFor(300));
    EXPECT_EQ(brain.ask("ABOUT"), "MESSAGE Corvella plays freestyle: five or more in a row wins");
    EXPECT_EQ(brain.readLine(), About);

    brain.send("SWAP2BOARD\r\n");
    EXPECT_EQ(brain.ask("DONE"), "10,10 11,11 12,10");
    brain.send("YXBOARD\r\n7,7,1\r\n8,8,2\r\n");
    EXPECT_EQ(brain.ask("DONE"), "UNKNOWN YXBOARD");
    EXPECT_EQ(brain.ask("ABOUT"), About);
    EXPECT_EQ(brain.unreadOutput(), "");
}

TEST(PipeBrain, TakesLinesEndingInLfCrLfOrALoneCr) {
    auto brain = startBrain();
    brain.send("START 15\rABOUT\nRESTART\r\nABOUT\r");
    EXPECT_EQ(brain.readLine(), "OK");
    EXPECT_EQ(brain.readLine(), About);
    EXPECT_EQ(brain.readLine(), "OK");
    EXPECT_EQ(brain.readLine(), About);
    EXPECT_EQ(brain.unreadOutput(), "");
}

TEST(PipeBrain, EndsCleanly) {
    {
        auto brain = startBrain();
        brain.send("START 15\r\nEND\r\nABOUT\r\n");
        EXPECT_EQ(brain.waitExit(), 0);
        EXPECT_EQ(brain.unreadOutput(), "OK\n");
    }
    {
        // End of input inside BOARD: no reply, status 0.
        auto brain = startBrain();
        brain.send("START 15\r\nBOARD\r\n7,7,1\r\n");
        brain.closeInput();
        EXPECT_EQ(brain.waitExit(), 0);
        EXPECT_EQ(brain.unreadOutput(), "OK\n");
    }
    {
        // End of input anywhere else, even without a last line break.
        auto brain = startBrain();
        brain.send("START 15\r\nABOUT");
        brain.closeInput();
        EXPECT_EQ(brain.waitExit(), 0);
        EXPECT_EQ(brain.unreadOutput(), "OK\n" + About + "\n");
    }
}

// One long conversation over everything the program answers: games on both
// boards, the shared positions and bad inputs, swap2, INFO and unknown
// commands. The program under test must answer it line for line as the Linux
// program does.
TEST(PipeBrain, AnswersAsTheLinuxProgramDoes) {
    if (commandWords() == std::vector<std::string>{LinuxBrain}) {
        GTEST_SKIP() << "the program under test is the Linux program itself";
    }
    std::string script = "ABOUT\r\nINFO rule 4\r\nSTART 15\r\nBEGIN\r\n";
    for (int k = 0; k < 60; ++k) {
        script += "TURN " + brain::formatCell((k * 37 + 11) % 225, 15) + "\r\n";
    }
    for (const testing::KnownReply& c : testing::KnownReplies) {
        script += "START " + std::to_string(c.size) + "\r\n";
        for (const std::string& line : testing::boardLines(c)) {
            script += line + "\r\n";
        }
    }
    script += "START 15\r\nTURN 7,7\r\n";
    for (const testing::BadInput& c : testing::BadInputs) {
        script += c.bytes;
    }
    script += "START 20\r\nBEGIN\r\n";
    for (int k = 0; k < 60; ++k) {
        script += "TURN " + brain::formatCell((k * 53 + 29) % 400, 20) + "\r\n";
    }
    script += "SWAP2BOARD\r\nDONE\r\nSWAP2BOARD\r\n9,9\r\n10,10\r\n9,10\r\nDONE\r\n"
              "YXBOARD\r\n1,1,1\r\nDONE\r\nINFO rule x\r\nRESTART\r\nBEGIN\r\nEND\r\n";

    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--seed", "11"},
          std::vector<std::string>{"--seed", "12", "--level", "beginner"}}) {
        BrainProcess reference(LinuxBrain, options);
        auto other = startBrain(options);
        ASSERT_TRUE(reference.send(script));
        ASSERT_TRUE(other.send(script));
        EXPECT_EQ(other.waitExit(BrainProcess::FirstReplyMs + 20000), 0);
        EXPECT_EQ(reference.waitExit(), 0);
        const std::string expected = reference.unreadOutput();
        EXPECT_GT(expected.size(), 1000u);
        EXPECT_EQ(other.unreadOutput(), expected);
    }
}

} // namespace
} // namespace corvella
