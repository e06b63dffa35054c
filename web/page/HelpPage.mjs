// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help page over the board: its lines 14 px apart from the top-left
// corner, as the window draws them; a click hides it.
const LinePitch = 14;

export class HelpPage {
    constructor(element, text) {
        this.element = element;
        text.split('\r\n').forEach((line, index) => {
            const div = document.createElement('div');
            div.className = 'help-line';
            div.style.top = `${index * LinePitch}px`;
            div.textContent = line;
            element.append(div);
        });
        element.addEventListener('click', () => this.hide());
    }

    show() {
        this.element.hidden = false;
    }

    hide() {
        this.element.hidden = true;
    }
}
