// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's one listener for keys and presses, in the capture phase, before
// any element sees them. Each part that acts on every key or press is asked
// first, in one written order (onInput); then a key is put to game control's
// key rules with what shows at that moment (the result box, an open menu, a
// menu title, the help page, the focused point), and the part the rules
// name carries it out. Which part takes a key or a press never depends on
// the order in which listeners were added.

const KeyNames = {
    ArrowLeft: 'Left',
    ArrowRight: 'Right',
    ArrowUp: 'Up',
    ArrowDown: 'Down',
    Enter: 'Return',
    ' ': 'Space',
    Escape: 'Escape',
    Tab: 'Tab',
    Alt: 'Alt',
};

// A letter is the one the keyboard layout types (the key marked A on a
// French keyboard is A). Where the layout types no Latin letter (Cyrillic,
// Greek, or a Mac's Alt, which types signs), the key's place names it, as on
// an American keyboard.
function letterOf(event) {
    if (/^[a-z]$/i.test(event.key)) {
        return event.key.toUpperCase();
    }
    return /^Key[A-Z]$/.test(event.code) ? event.code.slice(3) : '';
}

export class InputDispatcher {
    // `parts` holds the result box, the menu bar, the help page, the board,
    // the announcer and the focus keeper; `control` is game control.
    constructor(corvella, control, { result, menus, help, board, announcer, focus }) {
        this.corvella = corvella;
        this.control = control;
        this.result = result;
        this.menus = menus;
        this.help = help;
        this.board = board;
        this.announcer = announcer;
        this.focus = focus;
        document.addEventListener('keydown', (event) => {
            this.onInput(event);
            this.onKey(event);
        }, true);
        document.addEventListener('pointerdown', (event) => this.onInput(event), true);
    }

    // What every key and press does first, in this order: the words said
    // before go, so that nothing new is said beside them; the board's name
    // and frame go back to their own; the menus close at a press outside
    // them; and a result box closed goes from assistive technology, before
    // the key can close a new one.
    onInput(event) {
        this.announcer.clear(event.type);
        this.board.beforeInput(event);
        this.menus.beforeInput(event);
        this.result.leave();
    }

    keyPressOf(event) {
        const { Key } = this.corvella;
        const letter = letterOf(event);
        const name = KeyNames[event.key] ?? (letter ? 'Letter' : 'Other');
        return {
            key: Key[name],
            letter: name === 'Letter' ? letter.charCodeAt(0) : 0,
            alt: event.altKey,
            command: event.ctrlKey || event.metaKey,
        };
    }

    context() {
        return {
            resultShown: this.result.isOpen(),
            openMenu: this.menus.openMenu(),
            activeItem: this.menus.activeItem(),
            menuTitle: this.menus.focusedTitle(),
            helpShown: this.help.shown(),
            focusedCell: this.board.focusedCell(),
            focusedHoldsStone: this.board.holdsStone(this.board.focusedCell()),
            enabledItems: this.control.enabledItems(),
        };
    }

    onKey(event) {
        const { KeyEffect } = this.corvella;
        const action = this.corvella.keyAction(this.keyPressOf(event), this.context());
        if (action.effect === KeyEffect.PassOn) {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
        switch (action.effect) {
        case KeyEffect.CloseResult:
            this.result.close();
            break;
        case KeyEffect.OpenMenu:
            this.menus.show(action.menu, action.item);
            break;
        case KeyEffect.ActivateItem:
            this.menus.highlight(action.item);
            break;
        case KeyEffect.SayItem:
            this.announcer.say(this.corvella.unavailableItemWords(action.command));
            break;
        case KeyEffect.ChooseItem:
            this.menus.chooseItem(action.command);
            break;
        case KeyEffect.CloseMenu:
            this.menus.backToTitle();
            break;
        case KeyEffect.FocusTitle:
            this.menus.focusTitle(action.menu);
            break;
        case KeyEffect.LeaveMenuBar:
            this.menus.close();
            break;
        case KeyEffect.HideHelp:
            this.help.hideForUser(false);
            break;
        case KeyEffect.SayPoint:
            this.focus.follow(this.corvella.FocusEvent.QuietKey);
            break;
        case KeyEffect.MoveFocus:
            this.board.moveFocus(action.cell);
            break;
        case KeyEffect.PlaceStone:
            this.board.press(action.cell);
            break;
        default:
            break;
        }
    }
}
