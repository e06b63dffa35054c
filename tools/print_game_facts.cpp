// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, as JSON, what the Python tests take from the game's one home for
// it: the board's size and first point, the results and the words said, the
// cells' places on the board picture and the pictures' scales, the help
// page's lines and colours, and the menu bar's names, captions and keys. The
// build writes it beside the tests that read it (tests/support/GameFacts.py).
#include "CaptionParts.h"
#include "Cell.h"
#include "Colours.h"
#include "HelpPageLook.h"
#include "HelpText.h"
#include "KeyRules.h"
#include "MenuDesign.h"
#include "ResultMessages.h"
#include "SpokenText.h"
#include "WindowGeometry.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace corvella {
namespace {

// A JSON string: the words hold no quote, backslash or control character.
std::string quoted(std::string_view text) {
    std::string json(1, '"');
    json += text;
    json += '"';
    return json;
}

std::string colour(Rgb rgb) {
    return "[" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " +
           std::to_string(rgb.blue) + "]";
}

// A caption as the tests meet it: shown, without its leading spaces, and its
// access key ("" for none).
std::string caption(std::string_view designed) {
    const std::string shown = shownCaption(designed);
    const char key = accessKey(designed);
    return "\"caption\": " + quoted(std::string_view(shown).substr(shown.find_first_not_of(' '))) +
           ", \"key\": " + quoted(key != 0 ? std::string(1, key) : std::string());
}

// The menu bar in display order: each menu's name, caption and key, and its
// items'.
std::string menus() {
    std::string json = "[";
    for (const MenuDesign& menu : MenuBar) {
        json += json.size() > 1 ? ", " : "";
        json += "{\"name\": " + quoted(menu.name) + ", " + caption(menu.caption) + ", \"items\": [";
        for (const ItemDesign& item : menu.items) {
            json += &item == menu.items.begin() ? "" : ", ";
            json += "{\"name\": " + quoted(item.name) + ", " + caption(item.caption()) + "}";
        }
        json += "]}";
    }
    return json + "]";
}

std::string facts() {
    std::string json = "{\n";
    const auto field = [&json](std::string_view name, const std::string& value, bool last = false) {
        json += "  " + quoted(name) + ": " + value + (last ? "\n" : ",\n");
    };
    field("board", std::to_string(BoardSize));
    field("firstPoint", std::to_string(FirstTabStop));
    field("results", "[" + quoted(YouWin) + ", " + quoted(YouLose) + ", " + quoted(Draw) + "]");
    field("resultClosed", quoted(ResultClosedWords));
    // The help page's lines as they are said, in turn.
    const std::string said = spokenHelp();
    std::string help = "[";
    std::size_t start = 0;
    for (std::size_t end = said.find('\n'); end != std::string::npos;
         end = said.find('\n', start)) {
        help += quoted(std::string_view(said).substr(start, end - start)) + ", ";
        start = end + 1;
    }
    field("help", help + quoted(std::string_view(said).substr(start)) + "]");
    // The help page's lines as drawn, the empty ones in their places.
    std::string drawn = "[";
    for (const std::string_view line : HelpLines) {
        drawn += (drawn.size() > 1 ? ", " : "") + quoted(line);
    }
    field("helpLines", drawn + "]");
    field("played", "[" + quoted(YouPlayedWords) + ", " + quoted(ComputerPlayedWords) + ", " +
                        quoted(BlackPlayedWords) + ", " + quoted(WhitePlayedWords) + "]");
    field("stones", "{\"empty\": " + quoted(EmptyCellWord) + ", \"black\": " +
                        quoted(BlackStoneWord) + ", \"white\": " + quoted(WhiteStoneWord) + "}");
    field("cellOrigin", std::to_string(CellOrigin));
    field("cellPitch", std::to_string(CellPitch));
    field("cellSize", std::to_string(CellSize));
    field("boardPixels", std::to_string(BoardPixels));
    std::string scales;
    for (const PictureScale& each : PictureScales) {
        char factor[16];
        std::snprintf(factor, sizeof factor, "%g", each.factor);
        scales += (scales.empty() ? "" : ", ") + std::string(factor);
    }
    field("pictureScales", "[" + scales + "]");
    field("windowGround", colour(WindowGround));
    field("pageGround", colour(PageGround));
    field("menus", menus());
    field("helpGround", colour(HelpPageGround));
    field("helpText", colour(HelpPageText), true);
    return json + "}\n";
}

} // namespace
} // namespace corvella

int main() {
    std::fputs(corvella::facts().c_str(), stdout);
    return 0;
}
