// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineSplitter.h"

namespace corvella::brain {

bool LineSplitter::push(unsigned char byte) {
    // A line ends at LF, at CR, or at CR LF, which is one line break.
    const bool afterCarriageReturn = lastWasCarriageReturn_;
    lastWasCarriageReturn_ = byte == '\r';
    if (byte == '\n' && afterCarriageReturn) {
        return false;
    }
    if (done_) {
        // The previous call handed out a line; this byte starts the next.
        size_ = 0;
        tooLong_ = badBytes_ = done_ = false;
    }
    started_ = true;
    if (byte == '\n' || byte == '\r') {
        return complete();
    }
    if (byte == 0 || byte > 126 || (byte < 32 && byte != '\t')) {
        badBytes_ = true;
    }
    if (size_ < MaxLine) {
        text_[size_++] = static_cast<char>(byte);
    } else {
        tooLong_ = true;
    }
    return false;
}

bool LineSplitter::finish() {
    if (done_ || !started_) {
        return false;
    }
    return complete();
}

bool LineSplitter::complete() {
    done_ = true;
    started_ = false;
    return true;
}

} // namespace corvella::brain
