// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Carries out game control's focus rules on the page, as the window does:
// after each event the focus goes where they say, the event's words are said
// where they say, with the point or without, and the point's frame shows or
// not.
export class FocusKeeper {
    // `corvella` is the module, whose focusOutcome the rules are; `parts`
    // holds the board, the help page, the menu bar and the announcer.
    constructor(corvella, { board, help, menus, announcer }) {
        this.corvella = corvella;
        this.board = board;
        this.help = help;
        this.menus = menus;
        this.announcer = announcer;
    }

    // Where the focus is now, as the rules tell places apart; a help page
    // just hidden tells whether it had the focus (`helpHadFocus`).
    place(helpHadFocus = false) {
        const { FocusPlace } = this.corvella;
        const focused = document.activeElement;
        if (this.board.focusedCell() >= 0) {
            return FocusPlace.Board;
        }
        if (helpHadFocus || this.help.element.contains(focused)) {
            return FocusPlace.HelpPage;
        }
        return this.menus.element.contains(focused) ? FocusPlace.MenuBar : FocusPlace.Elsewhere;
    }

    // After `event`, a FocusEvent, whose own words are `words` (what a
    // command did, the help, the help hidden), brought by a click or a key
    // (`byClick`), the focus having been at `was`.
    follow(event, { words = [], byClick = false, was = this.place() } = {}) {
        const { FocusGoes, WordsGo, ReaderStack } = this.corvella;
        const outcome = this.corvella.focusOutcome({
            event, was, helpShown: this.help.shown(), byClick, stack: ReaderStack.Browser,
        });
        const named = outcome.words === WordsGo.InFocusName ? words : [];
        switch (outcome.goes) {
        case FocusGoes.ToBoard:
            this.board.enter(named);
            break;
        case FocusGoes.ToPoint:
            this.board.focusWith(named);
            break;
        case FocusGoes.ToHelpPage:
            this.help.read();
            break;
        default:
            break;
        }
        this.board.showFrame(outcome.frame);
        if (outcome.words !== WordsGo.Announced && outcome.words !== WordsGo.OnPoint) {
            return;
        }
        const onPoint = outcome.words === WordsGo.OnPoint;
        if (outcome.withPoint) {
            this.announcer.say(this.corvella.sentence(words, this.board.focusedName()), onPoint);
        } else {
            words.forEach((text) => this.announcer.say(text, onPoint));
        }
    }
}
