// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardFocus.h"
#include "BoardView.h"
#include "ClockSeededRandom.h"
#include "FocusRules.h"
#include "GameControl.h"
#include "KeyRules.h"

#include <QAccessible>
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
class BoardForm : public QMainWindow, public BoardView, private QAccessible::ActivationObserver {
public:
    // `random` serves the computer's opening stone; by default one seeded
    // from the clock.
    explicit BoardForm(RandomSource* random = nullptr);
    ~BoardForm() override;
    BoardForm(const BoardForm&) = delete;
    BoardForm& operator=(const BoardForm&) = delete;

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
    ResultClosing showMessage(std::string_view text, std::string_view lastMove) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createMenus();
    void loadPictures();
    void munHelp_Click();
    void accessibilityActiveChanged(bool active) override;
    // Reads the help page that covers the board at start-up, once, when a
    // screen reader can hear it.
    void readHelpAtStartUp();
    // Hides the help page at the user's click or key, and says so.
    void hideHelpForUser(bool byClick);
    // Where the focus is now, as the focus rules tell places apart.
    FocusPlace focusPlace() const;
    // The focus rules for `context`'s event; where the focus is and what
    // shows are filled in here.
    FocusOutcome ruled(FocusContext context) const;
    // Carries out the focus rules after `context`'s event, whose own words
    // are `words`: the focus moves, then the words are told, with board
    // point `point` where the rules say it is said (the tab stop's, NoCell).
    void follow(const FocusContext& context, std::string_view words = {}, int point = NoCell);
    void placeFocus(const FocusOutcome& outcome);
    void tell(const FocusOutcome& outcome, std::string_view words, int point = NoCell);
    // Whether a menu or a box has the keys, or the window is not active.
    bool keysAway() const;
    // Tells what was announced and not yet told, unless the keys are away.
    void tellUnsaid();
    // The board's one place in the tab order.
    CellWidget* boardTabStop() const { return cell(focus_.point()); }
    void setCellName(int cell, std::optional<StonePicture> stone);
    // Carries out what the game's key rules make of a key pressed on board
    // point `focusedCell` (or elsewhere in the window, NoCell): the help
    // page and the board's keys. The menus and the result box are Qt's own,
    // set up to follow the same rules. False leaves the key to Qt.
    bool windowKey(int focusedCell, const QKeyEvent& event);
    // Moves the board's focus, and its one tab stop, to `point`, by keys.
    void moveFocus(Cell point);

    ClockSeededRandom clockRandom_;
    BoardFocus focus_;
    GameControl game_;
    std::array<QPixmap, 2> Image1_;
    QLabel* board_ = nullptr;
    QWidget* boardArea_ = nullptr;
    HelpPage* lblHelp_ = nullptr;
    Announcer* announcer_ = nullptr;
    QStringList unsaid_;
    // The points renamed since words were last told.
    int renamedCells_ = 0;
    std::array<CellWidget*, CellCount> cells_{};
    std::array<QAction*, MenuItemCount> items_{};
    bool helpRead_ = false;
};

} // namespace corvella
