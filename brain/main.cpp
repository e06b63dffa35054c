// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// pbrain-corvella: plays five in a row for a tournament manager through the
// protocol on standard input and output. Options: --level beginner|advanced
// (default advanced), --seed N (the opening stone's random seed, 0 to
// 2^64 - 1; default the clock), --help.
#include "BrainSession.h"
#include "LineSplitter.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using corvella::Level;
using corvella::brain::BrainSession;
using corvella::brain::LineSplitter;

void usage(const char* program, std::FILE* to) {
    std::fprintf(to, "usage: %s [--level beginner|advanced] [--seed N]\n", program);
}

// A whole decimal number from 0 to 2^64 - 1, nothing else.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool send(const std::string& replies) {
    if (replies.empty()) {
        return true;
    }
    return std::fwrite(replies.data(), 1, replies.size(), stdout) == replies.size() &&
           std::fflush(stdout) == 0;
}

// Reads what standard input has, as raw bytes: the line splitter handles CR LF
// itself on every system.
long readInput(char* buffer, unsigned size) {
#ifdef _WIN32
    return _read(0, buffer, size);
#else
    return static_cast<long>(read(STDIN_FILENO, buffer, size));
#endif
}

// Handles one complete line; false when the conversation is over.
bool handleLine(BrainSession& session, const LineSplitter& lines) {
    std::string replies;
    const bool goOn = session.take(lines, replies);
    return send(replies) && goOn;
}

// What the command line asks for; exit code 0 or 2 when the program is to
// stop at once (after --help or a usage error).
struct Options {
    Level level = Level::Advanced;
    std::uint64_t seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::optional<int> exitCode;
};

Options parseOptions(int argc, char* argv[]) {
    Options options;
    const auto fail = [&] {
        usage(argv[0], stderr);
        options.exitCode = 2;
        return options;
    };
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--help") == 0) {
            usage(argv[0], stdout);
            options.exitCode = 0;
            return options;
        }
        if (std::strcmp(argv[i], "--level") == 0 && hasValue) {
            const std::string_view value = argv[++i];
            if (value != "beginner" && value != "advanced") {
                return fail();
            }
            options.level = value == "beginner" ? Level::Beginner : Level::Advanced;
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            const auto value = parseSeed(argv[++i]);
            if (!value) {
                return fail();
            }
            options.seed = *value;
        } else {
            return fail();
        }
    }
    return options;
}

// Answers standard input's lines until the conversation ends or the input
// does.
void converse(BrainSession& session) {
    LineSplitter lines;
    // One read's worth of bytes; a line may span reads.
    char buffer[4096];
    for (;;) {
        const long got = readInput(buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        for (long i = 0; i < got; ++i) {
            if (lines.push(static_cast<unsigned char>(buffer[i])) && !handleLine(session, lines)) {
                return;
            }
        }
    }
    // End of input: a last line without its line break still counts, unless
    // it leaves a BOARD unfinished, which ends the conversation quietly.
    if (lines.finish()) {
        handleLine(session, lines);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parseOptions(argc, argv);
    if (options.exitCode) {
        return *options.exitCode;
    }
#ifdef _WIN32
    // Replies keep "\n" and go out as CR LF through the text-mode stdout,
    // as Windows programs read lines; input is taken untranslated.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    BrainSession session(options.level, options.seed);
    converse(session);
    return 0;
}
