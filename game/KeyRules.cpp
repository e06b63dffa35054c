// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyRules.h"

#include "CaptionParts.h"
#include "MenuDesign.h"

namespace corvella {
namespace {

constexpr int MenuCount = static_cast<int>(MenuBar.size());

bool isMenu(int menu) {
    return menu >= 0 && menu < MenuCount;
}

// The menu `step` places along the bar, going round.
int menuBeside(int menu, int step) {
    return (menu + MenuCount + step) % MenuCount;
}

int itemCount(int menu) {
    return static_cast<int>(MenuBar[static_cast<std::size_t>(menu)].items.size());
}

const ItemDesign& itemAt(int menu, int item) {
    return MenuBar[static_cast<std::size_t>(menu)].items.begin()[item];
}

bool enabled(const KeyContext& context, MenuItem item) {
    return (context.enabledItems & (1U << static_cast<unsigned>(item))) != 0;
}

// The menu whose access key the letter is, on the menu bar.
int menuOfKey(char letter) {
    for (int menu = 0; menu < MenuCount; ++menu) {
        if (letter != 0 && accessKey(MenuBar[static_cast<std::size_t>(menu)].caption) == letter) {
            return menu;
        }
    }
    return NoMenu;
}

KeyAction openMenu(int menu) {
    return {.effect = KeyEffect::OpenMenu, .menu = menu, .item = 0};
}

// An item is chosen only while it is enabled; otherwise the menu stays
// open, the item said to be unavailable.
KeyAction choose(const KeyContext& context, int item) {
    if (item == NoItem) {
        return {.effect = KeyEffect::Nothing};
    }
    const MenuItem command = itemAt(context.openMenu, item).item;
    if (!enabled(context, command)) {
        return {.effect = KeyEffect::SayItem,
                .menu = context.openMenu,
                .item = item,
                .command = command};
    }
    return {.effect = KeyEffect::ChooseItem, .command = command};
}

// An item's letter chooses it while it is enabled; an unavailable item's
// letter moves the highlight onto it, where a screen reader reads it as
// unavailable, or, highlighted already, says so.
KeyAction letterOfItem(const KeyContext& context, int item) {
    if (item != context.activeItem && !enabled(context, itemAt(context.openMenu, item).item)) {
        return {.effect = KeyEffect::ActivateItem, .menu = context.openMenu, .item = item};
    }
    return choose(context, item);
}

// Inside an open menu every key is the menu's: the arrows go round the
// items, stopping on unavailable ones too, and across the menus; Return,
// Space or an item's letter chooses an enabled item; Escape goes back to
// the menu bar.
KeyAction menuKey(const KeyPress& press, const KeyContext& context) {
    const int menu = context.openMenu;
    const int count = itemCount(menu);
    const int active = context.activeItem;
    switch (press.key) {
    case Key::Escape:
        return {.effect = KeyEffect::CloseMenu, .menu = menu};
    case Key::Down:
        return {.effect = KeyEffect::ActivateItem, .menu = menu, .item = (active + 1) % count};
    case Key::Up:
        return {.effect = KeyEffect::ActivateItem,
                .menu = menu,
                .item = active < 0 ? count - 1 : (active + count - 1) % count};
    case Key::Left:
        return openMenu(menuBeside(menu, -1));
    case Key::Right:
        return openMenu(menuBeside(menu, 1));
    case Key::Return:
    case Key::Space:
        return choose(context, active);
    case Key::Letter:
        for (int item = 0; item < count; ++item) {
            if (accessKey(itemAt(menu, item).caption()) == press.letter) {
                return letterOfItem(context, item);
            }
        }
        return {.effect = KeyEffect::Nothing};
    default:
        return {.effect = KeyEffect::Nothing};
    }
}

// A title has the keys, its list closed (after Escape, or reached by Tab):
// the arrows move along the bar, Down, Return or Space opens the menu, a
// menu's letter opens that one, and Escape lets go of the bar.
KeyAction titleKey(const KeyPress& press, const KeyContext& context) {
    const int menu = context.menuTitle;
    switch (press.key) {
    case Key::Escape:
        return {.effect = KeyEffect::LeaveMenuBar};
    case Key::Left:
        return {.effect = KeyEffect::FocusTitle, .menu = menuBeside(menu, -1)};
    case Key::Right:
        return {.effect = KeyEffect::FocusTitle, .menu = menuBeside(menu, 1)};
    case Key::Down:
    case Key::Up:
    case Key::Return:
    case Key::Space:
        return openMenu(menu);
    case Key::Letter: {
        const int other = menuOfKey(press.letter);
        return other == NoMenu ? KeyAction{.effect = KeyEffect::Nothing} : openMenu(other);
    }
    default:
        return {.effect = KeyEffect::PassOn};
    }
}

// The focused point: the arrows move the focus, stopping at the edges;
// Return and Space place a stone there as a click does. An arrow at the
// edge, and a stone asked for on a stone, say the point again.
KeyAction boardKey(const KeyPress& press, int cell, bool holdsStone) {
    int rows = 0;
    int columns = 0;
    switch (press.key) {
    case Key::Left:
        columns = -1;
        break;
    case Key::Right:
        columns = 1;
        break;
    case Key::Up:
        rows = -1;
        break;
    case Key::Down:
        rows = 1;
        break;
    case Key::Return:
    case Key::Space:
        return {.effect = holdsStone ? KeyEffect::SayPoint : KeyEffect::PlaceStone, .cell = cell};
    default:
        return {.effect = KeyEffect::PassOn};
    }
    const Cell next = stepFrom(cell, rows, columns);
    if (!isCell(next)) {
        return {.effect = KeyEffect::SayPoint, .cell = cell};
    }
    return {.effect = KeyEffect::MoveFocus, .cell = next};
}

bool hidesHelp(Key key) {
    return key == Key::Return || key == Key::Space || key == Key::Escape;
}

} // namespace

KeyAction keyAction(const KeyPress& press, const KeyContext& context) {
    // The result box is modal: Return and Escape close it, and its button
    // and the toolkit see to the rest.
    if (context.resultShown) {
        const bool closes =
            !press.alt && !press.command && (press.key == Key::Return || press.key == Key::Escape);
        return {.effect = closes ? KeyEffect::CloseResult : KeyEffect::PassOn};
    }
    if (press.command) {
        return {.effect = KeyEffect::PassOn};
    }
    const bool menuBarHasKeys = isMenu(context.openMenu) || isMenu(context.menuTitle);
    if (press.alt) {
        // Alt and a menu's letter open it from anywhere; Alt alone lets go
        // of the menus.
        if (press.key == Key::Letter && menuOfKey(press.letter) != NoMenu) {
            return openMenu(menuOfKey(press.letter));
        }
        if (press.key == Key::Alt && menuBarHasKeys) {
            return {.effect = KeyEffect::LeaveMenuBar};
        }
        return {.effect = menuBarHasKeys ? KeyEffect::Nothing : KeyEffect::PassOn};
    }
    if (isMenu(context.openMenu)) {
        return menuKey(press, context);
    }
    if (isMenu(context.menuTitle)) {
        return titleKey(press, context);
    }
    if (context.helpShown && hidesHelp(press.key)) {
        return {.effect = KeyEffect::HideHelp};
    }
    if (isCell(context.focusedCell)) {
        return boardKey(press, context.focusedCell, context.focusedHoldsStone);
    }
    return {.effect = KeyEffect::PassOn};
}

} // namespace corvella
