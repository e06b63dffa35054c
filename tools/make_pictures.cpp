// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes board.png, black.png, white.png, icon.png and icon-128.png into the
// given folder.
#include "Pictures.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    using namespace corvella::tools;
    const std::string folder = argv[1];
    const bool written = writePng(folder + "/board.png", boardPicture()) &&
                         writePng(folder + "/black.png", blackStone()) &&
                         writePng(folder + "/white.png", whiteStone()) &&
                         writePng(folder + "/icon.png", programIcon()) &&
                         writePng(folder + "/icon-128.png", largeProgramIcon());
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the pictures into %s\n", argv[0], folder.c_str());
        return 1;
    }
    return 0;
}
