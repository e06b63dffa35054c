// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes what the page's style sheet and markup take from the window's one
// home for them, at build time: "css" gives the sizes, the colours, the help
// page's look and the stones' pictures per scale as CSS; "board-srcset" the
// board picture's srcset; "markup" the colours and the help page's name as
// CMake variables, for the page's markup and manifest. Usage: node
// corvella_page_facts.js css|board-srcset|markup
#include "Colours.h"
#include "HelpPageLook.h"
#include "HelpText.h"
#include "WindowGeometry.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace corvella {
namespace {

std::string pixels(int value) {
    return std::to_string(value) + "px";
}

// "#efefef".
std::string hex(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

std::string rgb(Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

// "1.5" for a scale of 1.5, "2" for 2.
std::string scale(double factor) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", factor);
    return text;
}

// A picture's files at every scale: `quoted` writes each as url("…").
std::string picturesAtScales(std::string_view name, bool quoted) {
    std::string list;
    for (const PictureScale& each : PictureScales) {
        if (!list.empty()) {
            list += ", ";
        }
        const std::string file = std::string(name) + each.suffix + ".png";
        list += quoted ? "url(\"" + file + "\")" : file;
        list += " " + scale(each.factor) + "x";
    }
    return list;
}

std::string styleSheet() {
    std::string css = "/* Written at build time from the window's geometry and look. */\n"
                      ":root {\n";
    css += "    --board-pixels: " + pixels(BoardPixels) + ";\n";
    css += "    --cell-size: " + pixels(CellSize) + ";\n";
    css += "    --help-page-size: " + pixels(HelpPageSize) + ";\n";
    css += "    --window-ground: " + rgb(WindowGround) + ";\n";
    css += "    --page-ground: " + rgb(PageGround) + ";\n";
    css += "    --help-ground: " + rgb(HelpPageGround) + ";\n";
    css += "    --help-text: " + rgb(HelpPageText) + ";\n";
    css += "    --help-text-more-contrast: " + rgb(HelpPageTextMoreContrast) + ";\n";
    css +=
        "    --help-font: " + pixels(HelpFontPixels) + " \"" + HelpFontFamily + "\", monospace;\n";
    css += "}\n";
    for (const char* stone : {"black", "white"}) {
        css += std::string(".cell.") + stone + " {\n    background-image: image-set(" +
               picturesAtScales(stone, true) + ");\n}\n";
        // Where the window is scaled, its script names the one scale to
        // draw at, as the page's transform hides it from the browser.
        for (const PictureScale& each : PictureScales) {
            css += std::string(":root[data-picture-scale=\"") + scale(each.factor) + "\"] .cell." +
                   stone + " {\n    background-image: url(\"" + stone + each.suffix +
                   ".png\");\n}\n";
        }
    }
    return css;
}

} // namespace
} // namespace corvella

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "css") {
        std::fputs(corvella::styleSheet().c_str(), stdout);
    } else if (what == "board-srcset") {
        // A whole line: the runtime writes out only whole lines before it
        // ends.
        std::puts(corvella::picturesAtScales("board", false).c_str());
    } else if (what == "markup") {
        // The help page is named by its words in one line, which a braille
        // display shows from its first words, and pans on through.
        const std::string helpName = corvella::spokenHelpInOneLine();
        std::printf("set(WINDOW_GROUND \"%s\")\nset(PAGE_GROUND \"%s\")\n",
                    corvella::hex(corvella::WindowGround).c_str(),
                    corvella::hex(corvella::PageGround).c_str());
        std::printf("set(HELP_PAGE_NAME \"%s\")\n", helpName.c_str());
    } else {
        std::fputs("usage: corvella_page_facts css|board-srcset|markup\n", stderr);
        return 2;
    }
    return 0;
}
