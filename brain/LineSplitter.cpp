#include "LineSplitter.h"

namespace corvella::brain {

bool LineSplitter::push(unsigned char byte) {
    if (done_) {
        // The previous call handed out a line; this byte starts the next.
        size_ = 0;
        tooLong_ = badBytes_ = pendingCarriageReturn_ = done_ = false;
    }
    started_ = true;
    if (byte == '\n') {
        return complete();
    }
    // A CR counts as a byte of the line unless LF follows it.
    if (pendingCarriageReturn_) {
        pendingCarriageReturn_ = false;
        badBytes_ = true;
    }
    if (byte == '\r') {
        pendingCarriageReturn_ = true;
        return false;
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
    // A CR left pending at the end simply ends the last line.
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
