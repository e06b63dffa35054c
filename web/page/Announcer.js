// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells screen readers what a command did without moving the focus: on the
// point that has the focus (Board.describeFocused), or else through the
// page's live region. Each text is new, so that the same words said again
// are heard again, and it stays only until the user's next key or press: a
// screen reader that reads the page again finds nothing there that it has
// already said.
export class Announcer {
    // `point` tells words where the focus stays on a point:
    // `describe(words)`, false if the region is to tell them (as when no
    // point has the focus), and `clear(input)`.
    constructor(region, point) {
        this.region = region;
        this.point = point;
        this.held = null;
        this.last = '';
    }

    say(text, onPoint = true) {
        if (this.held) {
            this.held.push(text);
            return;
        }
        // Orca drops words that repeat the last it had from the region, so
        // the same words again in a row end in a zero-width space, heard as
        // nothing, every other time.
        const words = text === this.last ? `${text}\u200b` : text;
        this.last = words;
        if (onPoint && this.point.describe(words)) {
            this.region.replaceChildren();
            return;
        }
        if (!onPoint) {
            this.point.clear();
        }
        // Its own text, not a part of the region that a screen reader reads
        // when it comes to the event: by then the next key may have taken it
        // away.
        this.region.textContent = words;
    }

    // Nothing is left to be read again: as the next key or press comes
    // (`input`, its event's type), before it says anything new, and as the
    // page goes inert under the result box, which reads the move that ended
    // the game itself.
    clear(input = '') {
        this.region.replaceChildren();
        this.point.clear(input);
    }

    // What is said between hold() and take() waits, to go where the focus
    // rules send a command's words.
    hold() {
        this.held ??= [];
    }

    // The words held, not said here: they go with the focus instead.
    take() {
        const words = this.held ?? [];
        this.held = null;
        return words;
    }
}
