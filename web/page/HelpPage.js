// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help page over the board: its lines a fixed pitch apart from the
// top-left corner, as the window draws them. A click hides it, and so do
// the keys that the key rules give it (InputDispatcher). To a screen reader
// it is a dialog named by its words as they are said, its lines hidden,
// which it would read again; the markup gives the name from the start:
// Orca 48 reads a focused dialog again whenever its name changes,
// and after a page's load it takes any name for a change. From the menu it
// takes the focus to be read: a screen reader behind a flood of events
// drops what a live region says but never a focus. At start-up the board
// under it takes the focus instead, named with the help (main.js).

export class HelpPage {
    // `lines` and `linePitch` are the window's, from the module;
    // `hiddenByUser(byClick, hadFocus)` is told when a click or a key has
    // hidden the page, and whether the page had the focus.
    constructor(element, lines, linePitch, hiddenByUser) {
        this.element = element;
        this.hiddenByUser = hiddenByUser;
        lines.forEach((line, index) => {
            const div = document.createElement('div');
            div.className = 'help-line';
            div.style.top = `${index * linePitch}px`;
            div.textContent = line;
            div.setAttribute('aria-hidden', 'true');
            element.append(div);
        });
        element.addEventListener('click', () => this.hideForUser(true));
    }

    shown() {
        return !this.element.hidden;
    }

    show() {
        this.element.hidden = false;
    }

    // The page takes the focus, and a screen reader reads it whole.
    read() {
        this.element.focus({ preventScroll: true });
    }

    hide() {
        this.element.hidden = true;
    }

    hideForUser(byClick) {
        const hadFocus = this.element.contains(document.activeElement);
        this.hide();
        this.hiddenByUser(byClick, hadFocus);
    }
}
