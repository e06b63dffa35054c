// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the signature positions (tests/engine/SignaturePositions.inc) as
// JSON, for the tests that run outside C++: each position's picture, 225
// characters row by row, and the cells Defend and Attempt choose there.
#include <cstdio>
#include <string>
#include <string_view>

namespace {

struct Signature {
    int stones;
    std::string_view beginnerRule;
    std::string_view advancedRule;
    int defend;
    int attempt;
    std::string_view picture;
};

constexpr Signature Signatures[] = {
#include "SignaturePositions.inc"
};

} // namespace

int main() {
    std::string json = "[\n";
    for (const Signature& s : Signatures) {
        json += "  {\"defend\": " + std::to_string(s.defend) +
                ", \"attempt\": " + std::to_string(s.attempt) + ", \"picture\": \"";
        json += s.picture;
        json += &s == &Signatures[std::size(Signatures) - 1] ? "\"}\n" : "\"},\n";
    }
    json += "]\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
