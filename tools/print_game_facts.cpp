// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, as JSON, what the Python tests take from the game's one home for
// it: the board's size and first point, the results and the words said, the
// cells' places on the board picture and the pictures' scales, and the help
// page's colours. The build writes it beside the tests that read it
// (tests/support/GameFacts.py).
#include "Cell.h"
#include "Colours.h"
#include "HelpPageLook.h"
#include "HelpText.h"
#include "KeyRules.h"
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
