// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardView.h"
#include "Cell.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvella::testing {

// A BoardView that remembers everything it was told: each cell's picture and
// enabled flag, each menu item's enabled and checked state, the help page and
// the messages in order. It starts as the window does before Ini, and closes
// every message at once (after calling onMessage, if set) unless told not to.
class RecordingView : public BoardView {
public:
    std::array<std::optional<StonePicture>, CellCount> pictures{};
    std::array<bool, CellCount> cellEnabled{};
    std::map<MenuItem, bool> enabled{
        {MenuItem::mnuStart, true},    {MenuItem::mnuClear, true}, {MenuItem::munHelp, true},
        {MenuItem::mnuFirst, true},    {MenuItem::mnuAfter, true}, {MenuItem::mnuLower, true},
        {MenuItem::mnuHigher, true},   {MenuItem::mnuBack, false}, {MenuItem::mnuComeback, false},
        {MenuItem::mnuComputer, true}, {MenuItem::mnuHuman, true},
    };
    std::map<MenuItem, bool> checked{
        {MenuItem::mnuFirst, true},  {MenuItem::mnuAfter, false},    {MenuItem::mnuLower, false},
        {MenuItem::mnuHigher, true}, {MenuItem::mnuComputer, true},  {MenuItem::mnuHuman, false},
        {MenuItem::mnuStart, false}, {MenuItem::mnuClear, false},    {MenuItem::munHelp, false},
        {MenuItem::mnuBack, false},  {MenuItem::mnuComeback, false},
    };
    bool helpVisible = true;
    std::vector<std::string> messages;
    // What came with each result: the move that ended the game.
    std::vector<std::string> lastMoves;
    // Everything announced to assistive technology, in order.
    std::vector<std::string> announcements;
    // Every menu enable or disable, in order: "+mnuStart", "-mnuBack" ...
    std::vector<std::string> menuLog;
    std::function<void(const std::string&)> onMessage;
    // False: a message box stays open, as on a page that cannot block, until
    // the test closes it through GameControl::closeResult.
    bool closesAtOnce = true;

    RecordingView() { cellEnabled.fill(true); }

    void showBlank(int cell) override { pictures.at(cell).reset(); }
    void showStone(int cell, StonePicture picture) override { pictures.at(cell) = picture; }
    void setCellEnabled(int cell, bool on) override { cellEnabled.at(cell) = on; }
    void setMenuEnabled(MenuItem item, bool on) override {
        enabled[item] = on;
        std::string entry = on ? "+" : "-";
        entry += nameOf(item);
        menuLog.push_back(entry);
    }
    bool isMenuChecked(MenuItem item) const override { return checked.at(item); }
    void setMenuChecked(MenuItem item, bool on) override { checked[item] = on; }
    void hideHelp() override { helpVisible = false; }
    void announce(std::string_view text) override { announcements.emplace_back(text); }
    bool showMessage(std::string_view text, std::string_view lastMove) override {
        messages.emplace_back(text);
        lastMoves.emplace_back(lastMove);
        if (onMessage) {
            onMessage(messages.back());
        }
        return closesAtOnce;
    }

    bool anyCellEnabled() const {
        for (bool on : cellEnabled) {
            if (on) {
                return true;
            }
        }
        return false;
    }

    static std::string nameOf(MenuItem item) {
        switch (item) {
        case MenuItem::mnuStart:
            return "mnuStart";
        case MenuItem::mnuClear:
            return "mnuClear";
        case MenuItem::munHelp:
            return "munHelp";
        case MenuItem::mnuFirst:
            return "mnuFirst";
        case MenuItem::mnuAfter:
            return "mnuAfter";
        case MenuItem::mnuLower:
            return "mnuLower";
        case MenuItem::mnuHigher:
            return "mnuHigher";
        case MenuItem::mnuBack:
            return "mnuBack";
        case MenuItem::mnuComeback:
            return "mnuComeback";
        case MenuItem::mnuComputer:
            return "mnuComputer";
        case MenuItem::mnuHuman:
            return "mnuHuman";
        }
        return "?";
    }
};

} // namespace corvella::testing
