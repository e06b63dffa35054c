// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProtocolText.h"

namespace corvella::brain {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::optional<int> parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> parseCell(std::string_view text, int size, std::string& error) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        error = "expected x,y";
        return std::nullopt;
    }
    const std::optional<int> x = parseNumber(text.substr(0, comma));
    const std::optional<int> y = parseNumber(text.substr(comma + 1));
    if (!x || !y) {
        error = "expected x,y with whole numbers";
        return std::nullopt;
    }
    if (*x >= size || *y >= size) {
        error = "coordinates outside 0.." + std::to_string(size - 1);
        return std::nullopt;
    }
    return size * *y + *x;
}

std::string formatCell(int cell, int size) {
    return std::to_string(cell % size) + "," + std::to_string(cell / size);
}

std::string_view firstWord(std::string_view line) {
    line = trim(line);
    std::size_t end = 0;
    while (end < line.size() && !isBlank(line[end])) {
        ++end;
    }
    return line.substr(0, end);
}

std::string_view afterFirstWord(std::string_view line) {
    line = trim(line);
    return trim(line.substr(firstWord(line).size()));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace corvella::brain
