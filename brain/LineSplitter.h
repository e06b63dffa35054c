// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvella::brain {

// Cuts a byte stream into lines ending in LF, CR LF or a lone CR. A line keeps at most
// MaxLine bytes; the rest of a longer line is dropped and the line is marked
// too long. NUL, other control bytes and bytes above 127 mark it as bad.
class LineSplitter {
public:
    static constexpr std::size_t MaxLine = 4096;

    // Takes one byte; true when it completed a line, which line() then holds.
    bool push(unsigned char byte);
    // At the end of input: true when an unterminated last line is pending,
    // which line() then holds.
    bool finish();

    std::string_view line() const { return {text_.data(), size_}; }
    bool tooLong() const { return tooLong_; }
    bool badBytes() const { return badBytes_; }

private:
    bool complete();

    std::array<char, MaxLine> text_{};
    std::size_t size_ = 0;
    bool tooLong_ = false;
    bool badBytes_ = false;
    bool lastWasCarriageReturn_ = false;
    bool started_ = false;
    bool done_ = false;
};

} // namespace corvella::brain
