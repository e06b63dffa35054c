// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardView.h"
#include "ClockSeededRandom.h"
#include "GameControl.h"

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <optional>

class QAction;
class QLabel;

namespace corvella {

class Announcer;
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
    void announce(std::string_view text) override;
    bool showMessage(std::string_view text) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createMenus();
    void loadPictures();
    void munHelp_Click();
    // Hides the help page at the user's click or key, and says so.
    void hideHelpForUser();
    // The board's one place in the tab order: the cell last reached by keys,
    // at first the centre point.
    CellWidget* boardTabStop() const;
    void setCellName(int cell, std::optional<StonePicture> stone);
    // The keys of the focused cell: the arrows move the focus to the next
    // cell, stopping at the edges; Space and Return click the cell, unless
    // the help page covers it.
    bool cellKey(int cell, const QKeyEvent& event);
    // Whether `event` hides the help page: Return, Space or Escape while the
    // page is shown.
    bool hidesHelp(const QKeyEvent& event) const;

    ClockSeededRandom clockRandom_;
    GameControl game_;
    std::array<QPixmap, 2> Image1_;
    QLabel* board_ = nullptr;
    QWidget* boardArea_ = nullptr;
    HelpPage* lblHelp_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::array<CellWidget*, CellCount> cells_{};
    std::array<QAction*, MenuItemCount> items_{};
    bool helpRead_ = false;
};

} // namespace corvella
