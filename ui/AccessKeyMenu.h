// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>
#include <QPointer>

#include <functional>

namespace corvella {

class Announcer;

// A menu of the menu bar that the Alt of the access key opening it does not
// close again. An Alt press in an open menu closes it; a screen reader's
// bridge holds each key event until the reader has seen it, while the
// access key itself acts at once, so the Alt pressed for Alt+G can arrive
// after the Game menu has opened. Until the Alt held at the opening is let
// go, an Alt press is that key's late copy and is passed over.
//
// Its keys follow the game's key rules, as the page's menus do: the rules
// move the highlight (onto disabled items too, to be read as unavailable),
// choose items by their letters as the keyboard layout types them, and
// spend the keys that do nothing; Qt carries out the rest as the rules say
// (the menu beside, back to the title, leaving the menu bar). A key refused
// on an unavailable item is told by an announcer of the menu's own: a
// screen reader says nothing of the window's while the menu is open.
class AccessKeyMenu : public QMenu {
public:
    // `menu` is the menu's place on the bar; `enabledItems` gives game
    // control's enabled states.
    AccessKeyMenu(const QString& title, QWidget* parent, int menu,
                  std::function<unsigned()> enabledItems);

    // The item highlighted first since the menu opened, until the highlight
    // moves on: it is told with the menu's name.
    QAction* openingItem() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void openMenu(int menu, QKeyEvent* event);

    int menu_;
    std::function<unsigned()> enabledItems_;
    Announcer* refusals_;
    bool openingAltHeld_ = false;
    bool opening_ = false;
    QPointer<QAction> openingItem_;
};

} // namespace corvella
