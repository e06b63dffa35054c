// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the window's pictures at every scale (board.png, black.png,
// white.png, and board@2x.png ... for the other scales) and the program icon
// at every size (icon.png at 32 pixels, icon-16.png ... icon-512.png), and the
// installed page's framed icons, into the given folder.
#include "Pictures.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    using namespace corvella;
    using namespace corvella::tools;
    const std::string folder = argv[1] + std::string("/");
    bool written = true;
    for (const PictureScale& scale : PictureScales) {
        const std::string ending = scale.suffix + std::string(".png");
        written = written && writePng(folder + "board" + ending, boardPicture(scale.factor)) &&
                  writePng(folder + "black" + ending, blackStone(scale.factor)) &&
                  writePng(folder + "white" + ending, whiteStone(scale.factor));
    }
    for (int size : IconSizes) {
        const std::string name = size == 32 ? "icon.png" : "icon-" + std::to_string(size) + ".png";
        written = written && writePng(folder + name, programIcon(size));
    }
    for (const FramedIcon& icon : FramedIcons) {
        written = written && writePng(folder + icon.file, framedIcon(icon));
    }
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the pictures into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
