// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Cell.h"
#include "MenuItem.h"

namespace corvella {

// What a key does, for every front end: the window and the page translate a
// key press into a KeyPress, say what shows, and carry out the KeyAction.

// The keys the game tells apart; any other is Other, which stays last.
enum class Key { Left, Right, Up, Down, Return, Space, Escape, Tab, Alt, Letter, Other };
inline constexpr int KeyCount = static_cast<int>(Key::Other) + 1;

struct KeyPress {
    Key key = Key::Other;
    // 'A' to 'Z' for a Letter, whatever the case typed.
    char letter = 0;
    bool alt = false;
    // Ctrl or Meta held: the key is a command for the desktop or the
    // browser, never the game's. Shift alone changes nothing.
    bool command = false;
};

inline constexpr int NoMenu = -1;
inline constexpr int NoItem = -1;

// What shows as the key is pressed. The rules ask in this order: the result
// box, an open menu, the menu bar, the help page, the board.
struct KeyContext {
    bool resultShown = false;
    // The menu whose list is open, and the item in it that has the keys.
    int openMenu = NoMenu;
    int activeItem = NoItem;
    // A menu title that has the keys while no list is open.
    int menuTitle = NoMenu;
    bool helpShown = false;
    // The board point that has the focus; any value that is no cell when
    // the focus is elsewhere.
    int focusedCell = NoCell;
    // Whether that point holds a stone.
    bool focusedHoldsStone = false;
    // GameControl::enabledItems(): one bit per menu item.
    unsigned enabledItems = 0;
};

enum class KeyEffect {
    // Not the game's key: the toolkit, the browser or the desktop has it.
    PassOn,
    // Taken, and nothing happens.
    Nothing,
    CloseResult,
    // Opens `menu` with its item `item` active; another open menu closes.
    OpenMenu,
    // Makes `item` of the open menu the active one, enabled or not, so that
    // a screen reader reads an unavailable item as such.
    ActivateItem,
    // The active item `item` of the open menu, `command`, which cannot be
    // chosen, is said to be unavailable (unavailableItemWords): a key that
    // would choose it is heard as refused rather than lost, the highlight
    // staying.
    SayItem,
    // Closes the menus and gives the focus back, then runs `command`.
    ChooseItem,
    // Back one level: the open list closes and its title keeps the keys.
    CloseMenu,
    // The keys move to the title of `menu`, its list closed.
    FocusTitle,
    // The menu bar lets go of the keys, and the focus goes back where it was.
    LeaveMenuBar,
    HideHelp,
    // The point `cell`, which keeps the focus, is said again with its
    // stone: a key refused there (an arrow at the edge, a stone on a
    // stone) is heard as refused rather than lost.
    SayPoint,
    // The focus moves to board point `cell`.
    MoveFocus,
    // A stone at `cell`, as a click on it. It stays last.
    PlaceStone,
};
inline constexpr int KeyEffectCount = static_cast<int>(KeyEffect::PlaceStone) + 1;

struct KeyAction {
    KeyEffect effect = KeyEffect::PassOn;
    int menu = NoMenu;
    int item = NoItem;
    MenuItem command = MenuItem::mnuStart;
    int cell = NoCell;

    friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

KeyAction keyAction(const KeyPress& press, const KeyContext& context);

// The board is one stop in the tab order, at the point last reached, and at
// the centre point before any.
inline constexpr Cell FirstTabStop = CellCount / 2;

// Whether a stone can go on a point: unavailable when it holds one, or when
// the board takes none (outside a game).
constexpr bool pointUnavailable(bool takesStones, bool holdsStone) {
    return holdsStone || !takesStones;
}

// What a front end keeps told of a point at every moment. A stone is told
// wherever it is, and the point with the focus is told exactly. Whether
// another empty point takes a stone is left unsaid until it takes the
// focus: Start and Ini change all 225 at once, and as many changes of state
// would flood a screen reader, which then drops what is announced with them.
enum class PointReading { Available, Unavailable, Unstated };
inline constexpr int PointReadingCount = static_cast<int>(PointReading::Unstated) + 1;

constexpr PointReading pointReading(bool focused, bool takesStones, bool holdsStone) {
    if (holdsStone || (focused && pointUnavailable(takesStones, holdsStone))) {
        return PointReading::Unavailable;
    }
    return focused ? PointReading::Available : PointReading::Unstated;
}

} // namespace corvella
