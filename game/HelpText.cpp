// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpText.h"

#include <algorithm>

namespace corvella {

std::string spokenHelp() {
    // ASCII and ideographic spaces (U+3000, E3 80 80 in UTF-8).
    constexpr std::string_view IdeographicSpace = "\u3000";
    std::string spoken;
    for (std::string_view line : HelpLines) {
        while (!line.empty()) {
            if (line.front() == ' ') {
                line.remove_prefix(1);
            } else if (line.starts_with(IdeographicSpace)) {
                line.remove_prefix(IdeographicSpace.size());
            } else {
                break;
            }
        }
        if (!line.empty()) {
            spoken += spoken.empty() ? "" : "\n";
            spoken += line;
        }
    }
    return spoken;
}

std::string spokenHelpInOneLine() {
    std::string line = spokenHelp();
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

} // namespace corvella
