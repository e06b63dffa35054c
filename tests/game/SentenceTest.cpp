// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CasePrinting.h"
#include "SpokenText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvella {
namespace {

using testing::PrintTo;

struct SentenceCase {
    const char* name;
    std::vector<std::string_view> words;
    std::string_view point;
    std::string expected;
};

class Sentences : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(Sentences, JoinTheWordsAndThenThePoint) {
    const SentenceCase& c = GetParam();
    EXPECT_EQ(sentence(c.words, c.point), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Sentences,
    ::testing::Values(
        SentenceCase{"WordsThenThePoint", {"开始"}, "第8行第8列 空", "开始，第8行第8列 空"},
        SentenceCase{"EveryWordSaidBeforeThePoint",
                     {"后手，已选中", "帮助已隐藏"},
                     "第1行第1列 黑子",
                     "后手，已选中，帮助已隐藏，第1行第1列 黑子"},
        // The screen reader says the point itself where the focus moves.
        SentenceCase{"NoPointGiven", {"帮助已隐藏"}, "", "帮助已隐藏"},
        SentenceCase{"NothingSaidButThePoint", {}, "第8行第8列 空", "第8行第8列 空"},
        SentenceCase{
            "EmptyWordsLeftOut", {"", "清盘", ""}, "第8行第8列 空", "清盘，第8行第8列 空"}),
    [](const auto& info) { return info.param.name; });

TEST(ResultButtonName, ReadsTheResultAndTheLastMoveBeforeTheCaption) {
    EXPECT_EQ(resultButtonName("黑方下在第12行第8列", "您赢了!"),
              "您赢了! 黑方下在第12行第8列 确定");
    // A result with no last move to tell (none is given).
    EXPECT_EQ(resultButtonName("", "和棋"), "和棋 确定");
}

TEST(UnavailableItemWords, NameTheItemAsShownThenSayItCannotBeChosen) {
    EXPECT_EQ(unavailableItemWords(MenuItem::mnuBack), "悔棋(B)，不可用");
    EXPECT_EQ(unavailableItemWords(MenuItem::mnuAfter), "后手(A)，不可用");
}

} // namespace
} // namespace corvella
