// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenText.h"

#include "ResultMessages.h"

#include <charconv>

namespace corvella {

void SpokenText::append(std::string_view words) {
    if (words.size() > Capacity - size_) {
        return;
    }
    words.copy(text_.data() + size_, words.size());
    size_ += words.size();
}

void SpokenText::appendNumber(int number) {
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    append({digits.data(), static_cast<std::size_t>(end - digits.data())});
}

void SpokenText::appendPlace(Cell cell) {
    append("第");
    appendNumber(rowOf(cell) + 1);
    append("行第");
    appendNumber(columnOf(cell) + 1);
    append("列");
}

namespace {

std::string joined(std::span<const std::string_view> parts, std::string_view separator) {
    std::string line;
    for (std::string_view part : parts) {
        if (part.empty()) {
            continue;
        }
        if (!line.empty()) {
            line += separator;
        }
        line += part;
    }
    return line;
}

} // namespace

std::string sentence(std::span<const std::string_view> words, std::string_view point) {
    std::string line = joined(words, PointAfterWordsSeparator);
    const std::string_view parts[] = {line, point};
    return joined(parts, PointAfterWordsSeparator);
}

std::string sentence(std::initializer_list<std::string_view> words, std::string_view point) {
    return sentence(std::span<const std::string_view>(words.begin(), words.size()), point);
}

std::string unavailableItemWords(MenuItem item) {
    const std::string caption = shownCaption(itemCaption(item));
    return sentence({caption, UnavailableWords}, {});
}

std::string resultButtonName(std::string_view lastMove, std::string_view result) {
    const std::string_view parts[] = {result, lastMove, ResultButton};
    return joined(parts, ResultSeparator);
}

SpokenText cellName(Cell cell, std::optional<StonePicture> stone) {
    SpokenText name;
    name.appendPlace(cell);
    name.append(" ");
    if (!stone) {
        name.append(EmptyCellWord);
    } else {
        name.append(*stone == StonePicture::Black ? BlackStoneWord : WhiteStoneWord);
    }
    return name;
}

} // namespace corvella
