// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrainProcess.h"

#include <gtest/gtest.h>

// The pipe tests' process helper against small shell scripts standing in for
// a slow program: a slow first reply is waited for, and a reply that comes too
// late is never taken for the reply to a later command.
namespace corvella {
namespace {

using testing::BrainProcess;

BrainProcess script(const std::string& commands) {
    return BrainProcess("/bin/sh", {"-c", commands});
}

TEST(BrainProcess, WaitsLongerForTheFirstReplyThanForLaterOnes) {
    BrainProcess slowStart = script("sleep 7; echo OK; read line; sleep 3; echo late");
    EXPECT_EQ(slowStart.readLine(), "OK");
    EXPECT_EQ(slowStart.ask("ABOUT"), "late");
}

TEST(BrainProcess, AMissingReplyFailsAndShiftsNoLaterReply) {
    BrainProcess brain =
        script("echo OK; read line; sleep 6; echo late; read line; echo second; read line");
    EXPECT_EQ(brain.readLine(), "OK");
    EXPECT_EQ(brain.ask("FIRST"), std::nullopt);
    EXPECT_EQ(brain.ask("SECOND"), std::nullopt);
}

TEST(BrainProcess, SilenceLeavesWhatComesLaterForTheNextRead) {
    BrainProcess brain = script("echo OK; read line; sleep 1; echo reply");
    EXPECT_EQ(brain.readLine(), "OK");
    ASSERT_TRUE(brain.send("X\n"));
    EXPECT_TRUE(brain.silentFor(300));
    EXPECT_FALSE(brain.silentFor(3000));
    EXPECT_EQ(brain.readLine(), "reply");
}

} // namespace
} // namespace corvella
