// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpText.h"

#include <iterator>

namespace corvella {

std::string helpText() {
    std::string text(HelpLines[0]);
    for (auto line = std::next(std::begin(HelpLines)); line != std::end(HelpLines); ++line) {
        text += "\r\n";
        text += *line;
    }
    return text;
}

} // namespace corvella
