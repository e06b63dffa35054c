// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardView.h"
#include "Cell.h"
#include "MenuDesign.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvella::testing {

// A BoardView that remembers everything it was told: each cell's picture and
// enabled flag, each menu item's enabled and checked state, the help page and
// the messages in order. It starts as the window does before Ini, its menus
// as designed, and closes every message at once, read (after calling
// onMessage, if set), unless told otherwise.
class RecordingView : public BoardView {
public:
    std::array<std::optional<StonePicture>, CellCount> pictures{};
    std::array<bool, CellCount> cellEnabled{};
    std::map<MenuItem, bool> enabled;
    std::map<MenuItem, bool> checked;
    bool helpVisible = true;
    std::vector<std::string> messages;
    // What came with each result: the move that ended the game.
    std::vector<std::string> lastMoves;
    // Everything announced to assistive technology, in order.
    std::vector<std::string> announcements;
    // Every menu enable or disable, in order: "+mnuStart", "-mnuBack" ...
    std::vector<std::string> menuLog;
    // Every check mark set or cleared, in order: "+mnuAfter", "-mnuFirst" ...
    std::vector<std::string> checkLog;
    std::function<void(const std::string&)> onMessage;
    // How each message box closes: Later keeps it open, as on a page that
    // cannot block, until the test closes it through
    // GameControl::closeResult.
    ResultClosing closing = ResultClosing::Read;

    RecordingView() {
        cellEnabled.fill(true);
        for (const MenuDesign& menu : MenuBar) {
            for (const ItemDesign& design : menu.items) {
                enabled[design.item] = design.enabledAtStart;
                checked[design.item] = design.checkedAtStart;
            }
        }
    }

    void showBlank(int cell) override { pictures.at(cell).reset(); }
    void showStone(int cell, StonePicture picture) override { pictures.at(cell) = picture; }
    void setCellEnabled(int cell, bool on) override { cellEnabled.at(cell) = on; }
    void setMenuEnabled(MenuItem item, bool on) override {
        enabled[item] = on;
        menuLog.push_back(std::string(on ? "+" : "-").append(nameOf(item)));
    }
    bool isMenuChecked(MenuItem item) const override { return checked.at(item); }
    void setMenuChecked(MenuItem item, bool on) override {
        checked[item] = on;
        checkLog.push_back(std::string(on ? "+" : "-").append(nameOf(item)));
    }
    void hideHelp() override { helpVisible = false; }
    void announce(std::string_view text) override { announcements.emplace_back(text); }
    ResultClosing showMessage(std::string_view text, std::string_view lastMove) override {
        messages.emplace_back(text);
        lastMoves.emplace_back(lastMove);
        if (onMessage) {
            onMessage(messages.back());
        }
        return closing;
    }

    bool anyCellEnabled() const {
        for (bool on : cellEnabled) {
            if (on) {
                return true;
            }
        }
        return false;
    }

    static std::string nameOf(MenuItem item) { return designOf(item).name; }
};

} // namespace corvella::testing
