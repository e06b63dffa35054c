// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells screen readers what a command did, through the page's live region,
// without moving the focus. Each text is a new line, so that the same words
// said again are heard again.
export class Announcer {
    // `sentence(words, point)` joins what was said and the point into one
    // line, as the window does.
    constructor(region, sentence) {
        this.region = region;
        this.sentence = sentence;
        this.held = null;
    }

    say(text) {
        if (this.held) {
            this.held.push(text);
            return;
        }
        const line = document.createElement('p');
        line.textContent = text;
        this.region.replaceChildren(line);
    }

    // Nothing is left to be read again: the page goes inert under the
    // result box, which reads the move that ended the game itself.
    clear() {
        this.region.replaceChildren();
    }

    // What is said between hold() and release() waits: while the page comes
    // back from under the result box, a browser may rebuild it for
    // assistive technology, and words put in it meanwhile are not heard.
    hold() {
        this.held ??= [];
    }

    // `point`, when given, is said after the words held, in one line with
    // them: a screen reader reads what a command did and then where the
    // focus is, and not the one over the other.
    release(point = '') {
        const words = this.held ?? [];
        this.held = null;
        if (point) {
            this.say(this.sentence(words, point));
        } else {
            words.forEach((text) => this.say(text));
        }
    }
}
