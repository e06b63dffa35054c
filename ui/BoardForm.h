// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardView.h"
#include "ClockSeededRandom.h"
#include "GameControl.h"

#include <QMainWindow>
#include <QPixmap>

#include <array>

class QAction;
class QLabel;

namespace corvella {

class CellWidget;
class HelpPage;

// The program's window: the board picture, the 225 cells over its points, the
// help page over everything, and the menu bar whose check marks hold the
// settings. It owns the one game and forwards every click and menu command
// to it; the game draws through the BoardView operations below.
class BoardForm : public QMainWindow, public BoardView {
public:
    // `random` serves the computer's opening stone; by default one seeded
    // from the clock.
    explicit BoardForm(RandomSource* random = nullptr);

    const GameControl& game() const { return game_; }
    CellWidget* cell(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    HelpPage* helpPage() const { return lblHelp_; }
    QWidget* boardArea() const { return boardArea_; }
    QAction* menuItem(MenuItem item) const { return items_[static_cast<std::size_t>(item)]; }
    const QPixmap& stonePicture(StonePicture picture) const;

    // BoardView
    void showBlank(int cell) override;
    void showStone(int cell, StonePicture picture) override;
    void setCellEnabled(int cell, bool enabled) override;
    void setMenuEnabled(MenuItem item, bool enabled) override;
    bool isMenuChecked(MenuItem item) const override;
    void setMenuChecked(MenuItem item, bool checked) override;
    void hideHelp() override;
    bool showMessage(std::string_view text) override;

protected:
    bool event(QEvent* event) override;

private:
    void createMenus();
    void loadPictures();
    void munHelp_Click();

    ClockSeededRandom clockRandom_;
    GameControl game_;
    std::array<QPixmap, 2> Image1_;
    QLabel* board_ = nullptr;
    QWidget* boardArea_ = nullptr;
    HelpPage* lblHelp_ = nullptr;
    std::array<CellWidget*, CellCount> cells_{};
    std::array<QAction*, MenuItemCount> items_{};
};

} // namespace corvella
