// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace corvella::brain {

// Appends one reply line.
inline void reply(std::string& out, std::string_view text) {
    out += text;
    out += '\n';
}

// Appends "ERROR <reason>": a command that failed and changed nothing.
inline void error(std::string& out, std::string_view reason) {
    out += "ERROR ";
    reply(out, reason);
}

} // namespace corvella::brain
