// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CaptionParts.h"
#include "Cell.h"
#include "MenuCaptions.h"
#include "StonePicture.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvella {

// What assistive technology reads out: the names of the cells and the
// announcement of what a command did to the board, in the style of the
// window's own texts. The words stand here once for the window and the page.

// The board, the group that holds the cells.
inline constexpr std::string_view BoardName = "棋盘";
inline constexpr std::string_view EmptyCellWord = "空";
inline constexpr std::string_view BlackStoneWord = "黑子";
inline constexpr std::string_view WhiteStoneWord = "白子";
// Who placed a stone: against the computer the user and the computer, between
// two humans the colour's side.
inline constexpr std::string_view YouPlayedWords = "您下在";
inline constexpr std::string_view ComputerPlayedWords = "电脑下在";
inline constexpr std::string_view BlackPlayedWords = "黑方下在";
inline constexpr std::string_view WhitePlayedWords = "白方下在";
// A command is named by its menu caption: "开始，电脑下在第8行第8列",
// "悔棋，拿走第8行第9列、第8行第8列", "恢复，您下在第8行第8列，电脑下在第8行第9列",
// and "清盘" for the board cleared by Clear.
constexpr std::string_view commandWords(MenuItem item) {
    return commandWords(itemCaption(item));
}
// The board emptied as a result box closes. The settings stay locked until
// Clear, so the words say so, and how to free them, rather than sound like
// Clear.
inline constexpr std::string_view ResultClosedWords =
    "本局结束，棋盘已清空；清盘后可设置先后、难度和对手";
// Between a command's name and what it did: "后手，已选中", "悔棋，拿走…".
inline constexpr std::string_view CommandDidSeparator = "，";
// A settings item chosen, after its name.
inline constexpr std::string_view ChosenWords = "已选中";
// What Take back did, after its name.
inline constexpr std::string_view TakenAwayWords = "拿走";
// The help page hidden by the user, the page's own word for it.
inline constexpr std::string_view HelpHiddenWords = "帮助已隐藏";
// What cannot be chosen now, after the item's caption as shown.
inline constexpr std::string_view UnavailableWords = "不可用";
// Between what a command said and the point that has the focus once the
// command has given it back to the board: "开始，第8行第8列 空".
inline constexpr std::string_view PointAfterWordsSeparator = "，";
// Between the moves of one announcement, and between the cells taken back.
inline constexpr std::string_view MoveSeparator = "，";
inline constexpr std::string_view CellSeparator = "、";
// Between a result and what is said with it: "黑方下在第12行第8列 您赢了! 确定".
inline constexpr std::string_view ResultSeparator = " ";

// What a screen reader hears in one breath: the words a command said, one
// after the other, then the point that has the focus, joined by
// PointAfterWordsSeparator: "开始，第8行第8列 空". A front end whose screen
// reader says the point itself, as when the focus moves there, passes no
// point; empty words are left out.
std::string sentence(std::span<const std::string_view> words, std::string_view point);
std::string sentence(std::initializer_list<std::string_view> words, std::string_view point);

// A menu item that a key would have chosen, said to be unavailable:
// "悔棋(B)，不可用".
std::string unavailableItemWords(MenuItem item);

// The result box's button, read with the result and the move that ended
// the game before its own caption, as one line: "您赢了! 黑方下在第12行第8列 确定".
// The result comes first, to stand in the first cells of a braille display.
std::string resultButtonName(std::string_view lastMove, std::string_view result);

// A short UTF-8 text of fixed capacity, so that announcing a move allocates
// nothing. The longest text said (a restore of two moves, about 70 bytes)
// is well inside it; words that would not fit are left out whole.
class SpokenText {
public:
    static constexpr std::size_t Capacity = 160;

    void append(std::string_view words);
    // A cell's place, row and column counted from 1 from the top left:
    // "第8行第8列".
    void appendPlace(Cell cell);
    void clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {text_.data(), size_}; }

private:
    void appendNumber(int number);

    std::array<char, Capacity> text_{};
    std::size_t size_ = 0;
};

// A cell's accessible name: its place and what it holds, "第8行第8列 空",
// "第1行第15列 黑子".
SpokenText cellName(Cell cell, std::optional<StonePicture> stone);

} // namespace corvella
