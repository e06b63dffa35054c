// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenText.h"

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
