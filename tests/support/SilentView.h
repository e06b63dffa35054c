// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardView.h"
#include "MenuDesign.h"

#include <array>

namespace corvella::testing {

// A BoardView that shows nothing and allocates nothing; it only keeps the
// check marks, which are the game's settings. For allocation counts and
// benchmarks.
class SilentView : public BoardView {
public:
    std::array<bool, MenuItemCount> checked{};

    SilentView() {
        for (const MenuDesign& menu : MenuBar) {
            for (const ItemDesign& design : menu.items) {
                setMenuChecked(design.item, design.checkedAtStart);
            }
        }
    }

    void showBlank(int) override {}
    void showStone(int, StonePicture) override {}
    void setCellEnabled(int, bool) override {}
    void setMenuEnabled(MenuItem, bool) override {}
    bool isMenuChecked(MenuItem item) const override {
        return checked[static_cast<std::size_t>(item)];
    }
    void setMenuChecked(MenuItem item, bool on) override {
        checked[static_cast<std::size_t>(item)] = on;
    }
    void hideHelp() override {}
    void announce(std::string_view) override {}
    ResultClosing showMessage(std::string_view, std::string_view) override {
        return ResultClosing::Read;
    }
};

} // namespace corvella::testing
