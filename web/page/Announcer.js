// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells screen readers what a command did without moving the focus: on the
// point that has the focus (Board.describeFocused), or else through the
// page's live region. Each text is new, so that the same words said again
// are heard again, and it stays only until the user's next key or press: a
// screen reader that reads the page again finds nothing there that it has
// already said.
export class Announcer {
    // `sentence(words, point)` joins what was said and the point into one
    // line, as the window does. `point` tells words where the focus stays
    // on a point: `describe(words)`, false if the region is to tell them
    // (as when no point has the focus), and `clear(input)`.
    // Words held while the focus moved are read with the focus's arrival,
    // from the region.
    constructor(region, sentence, point) {
        this.region = region;
        this.sentence = sentence;
        this.point = point;
        this.held = null;
        this.last = '';
        // In the capture phase, before the key or press says anything new.
        for (const type of ['keydown', 'pointerdown']) {
            document.addEventListener(type, () => this.clear(type), true);
        }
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

    // Nothing is left to be read again: after the next key or press
    // (`input`, its event's type), and as the page goes inert under the
    // result box, which reads the move that ended the game itself.
    clear(input = '') {
        this.region.replaceChildren();
        this.point.clear(input);
    }

    // What is said between hold() and release() or take() waits, to be
    // said with the focus that a command or the help page gives.
    hold() {
        this.held ??= [];
    }

    // The words held, not said here: they go with the focus instead.
    take() {
        const words = this.held ?? [];
        this.held = null;
        return words;
    }

    // `point`, when given, is said after the words held, in one line with
    // them: a screen reader reads what a command did and then where the
    // focus is, and not the one over the other.
    release(point = '') {
        const words = this.held ?? [];
        this.held = null;
        if (point) {
            this.say(this.sentence(words, point), false);
        } else {
            words.forEach((text) => this.say(text, false));
        }
    }
}
