// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrainSession.h"

#include "ProtocolText.h"
#include "Replies.h"

#include <utility>

namespace corvella::brain {

const BrainSession::Command BrainSession::Commands[] = {
    {"START", false, &BrainSession::start},
    {"RECTSTART", false, &BrainSession::rectStart},
    {"RESTART", true, &BrainSession::restart},
    {"BEGIN", true, &BrainSession::begin},
    {"TURN", true, &BrainSession::turn},
    {"TAKEBACK", true, &BrainSession::takeBack},
    {"BOARD", true, &BrainSession::finishBoard, &BrainSession::boardLine},
    {"SWAP2BOARD", true, &BrainSession::finishSwap2, &BrainSession::swap2Line},
    {"INFO", false, &BrainSession::info},
    {"ABOUT", false, &BrainSession::about},
};

namespace {

bool isDone(std::string_view line) {
    return equalsIgnoringCase(firstWord(line), "DONE");
}

// A body line of a command the program does not know: cells as numbers and
// commas, like the lines of BOARD.
bool looksLikeBodyLine(std::string_view line) {
    bool comma = false;
    bool digit = false;
    for (char c : line) {
        if (c == ',') {
            comma = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != ' ' && c != '\t' && c != '-') {
            return false;
        }
    }
    return comma && digit;
}

} // namespace

BrainSession::BrainSession(Level level, std::uint64_t seed)
    : level_(level), random_(static_cast<std::uint32_t>(seed ^ (seed >> 32))) {}

bool BrainSession::handle(std::string_view line, std::string& out) {
    const std::size_t replyStart = out.size();
    const bool goOn = dispatch(line, out);
    writeNoteBefore(replyStart, out);
    return goOn;
}

bool BrainSession::take(const LineSplitter& lines, std::string& out) {
    const std::size_t replyStart = out.size();
    if (lines.tooLong()) {
        reject("line longer than " + std::to_string(LineSplitter::MaxLine) + " bytes", out);
    } else if (lines.badBytes()) {
        reject("line holds bytes other than printable ASCII", out);
    } else {
        return handle(lines.line(), out);
    }
    writeNoteBefore(replyStart, out);
    return true;
}

// INFO never answers; what it had to say goes out as one MESSAGE line just
// before the first reply of a later command.
void BrainSession::writeNoteBefore(std::size_t replyStart, std::string& out) {
    if (!pendingNote_.empty() && out.size() > replyStart) {
        out.insert(replyStart, "MESSAGE " + pendingNote_ + "\n");
        pendingNote_.clear();
    }
}

void BrainSession::note(std::string_view text) {
    if (pendingNote_.find(text) != std::string::npos) {
        return;
    }
    if (!pendingNote_.empty()) {
        pendingNote_ += "; ";
    }
    pendingNote_ += text;
}

bool BrainSession::dispatch(std::string_view line, std::string& out) {
    if (bodyCommand_ != nullptr) {
        if (isDone(line)) {
            run(*std::exchange(bodyCommand_, nullptr), {}, out);
        } else if (bodyFault_.empty()) {
            (this->*bodyCommand_->bodyLine)(line);
        }
        return true;
    }
    if (skippingBody_) {
        skippingBody_ = !isDone(line);
        return true;
    }
    if (std::exchange(unknownMayHaveBody_, false) && (isDone(line) || looksLikeBodyLine(line))) {
        // Another manager's multi-line command, answered UNKNOWN on its first
        // line: its body is read to its DONE without further replies.
        skippingBody_ = !isDone(line);
        return true;
    }

    const std::string_view name = firstWord(line);
    const std::string_view arguments = afterFirstWord(line);
    if (name.empty()) {
        return true;
    }
    if (equalsIgnoringCase(name, "END")) {
        return false;
    }
    for (const Command& command : Commands) {
        if (!equalsIgnoringCase(name, command.name)) {
            continue;
        }
        if (command.bodyLine == nullptr) {
            run(command, arguments, out);
        } else {
            bodyCommand_ = &command;
            bodyCells_.fill(0);
            bodyStones_ = 0;
            bodyFault_.clear();
            if (!arguments.empty()) {
                bodyFault_ = std::string(command.name) + " takes no arguments";
            }
        }
        return true;
    }
    // The name is echoed as received: the line is printable ASCII, and a
    // long one is shortened.
    out += "UNKNOWN ";
    reply(out, name.substr(0, 64));
    unknownMayHaveBody_ = true;
    return true;
}

void BrainSession::run(const Command& command, std::string_view arguments, std::string& out) {
    if (command.needsGame && !started_) {
        error(out, "no game: send START first");
    } else if (command.bodyLine != nullptr && !bodyFault_.empty()) {
        error(out, bodyFault_);
    } else {
        (this->*command.handler)(arguments, out);
    }
}

void BrainSession::reject(std::string_view reason, std::string& out) {
    if (bodyCommand_ != nullptr) {
        if (bodyFault_.empty()) {
            bodyFault_ = reason;
        }
        return;
    }
    if (skippingBody_) {
        return;
    }
    unknownMayHaveBody_ = false;
    error(out, reason);
}

} // namespace corvella::brain
