// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cells over the board's points, placed where the module's geometry puts
// them, as a grid of 15 rows: one tab stop, the arrow keys inside (the key
// rules move the focus, InputDispatcher carries it out). Each cell shows blank
// or a stone; one that takes no stone ignores clicks but looks the same, and
// still takes the focus, so that the board can be read at any time. Each
// cell is named by its place and what it holds, in the module's words, and
// read as available or not by the module's rule.

export class Board {
    // `corvella` is the module: its windowGeometry() places the cells, its
    // StonePicture and cellName show and name them, its firstTabStop and
    // pointReading are the key and reading rules. The cells are copies of
    // one element, added to the page at once, with one listener for all;
    // each is named when it is first shown (game control's Ini shows every
    // cell blank). The names of the empty cells, which every new game shows
    // again, are asked once.
    constructor(element, corvella, click) {
        const { boardSize, cells: corners } = corvella.windowGeometry();
        const stonePictures = corvella.StonePicture;
        this.stoneClass = new Map([[stonePictures.Black, 'black'], [stonePictures.White, 'white']]);
        this.cellName = (cell, picture) => corvella.cellName(cell, picture);
        this.name = corvella.boardName;
        this.sentence = (words, point) => corvella.sentence(words, point);
        this.pointReading = (focused, takes, holds) => corvella.pointReading(focused, takes, holds);
        this.readings = corvella.PointReading;
        this.frames = corvella.FocusFrame;
        this.click = click;
        this.cells = [];
        this.ownNames = new Map();
        this.described = null;
        this.arrived = null;
        this.arrivedInThisTask = false;
        this.enabled = new Array(boardSize * boardSize).fill(false);
        this.stone = new Array(boardSize * boardSize).fill(false);
        const model = document.createElement('div');
        model.className = 'cell';
        model.setAttribute('role', 'gridcell');
        model.tabIndex = -1;
        const rowModel = document.createElement('div');
        rowModel.className = 'row';
        rowModel.setAttribute('role', 'row');
        const rows = document.createDocumentFragment();
        for (let rowIndex = 0; rowIndex < boardSize; ++rowIndex) {
            const row = rowModel.cloneNode(false);
            row.style.top = `${corners[rowIndex * boardSize].top}px`;
            for (let column = 0; column < boardSize; ++column) {
                const cell = model.cloneNode(false);
                cell.dataset.cell = String(this.cells.length);
                cell.style.left = `${corners[this.cells.length].left}px`;
                row.append(cell);
                this.cells.push(cell);
            }
            rows.append(row);
        }
        element.append(rows);
        this.blankNames = this.cells.map((_, cell) => this.cellName(cell, null));
        element.addEventListener('click', (event) => this.press(this.cells.indexOf(event.target)));
        this.current = corvella.firstTabStop;
        this.cells[this.current].tabIndex = 0;
        element.addEventListener('focusin', (event) => {
            this.moveTo(this.cells.indexOf(event.target));
            this.arrived = event.target;
            this.arrivedInThisTask = true;
            setTimeout(() => {
                this.arrivedInThisTask = false;
            });
        });
        // The board as a whole keeps the focus only when it enters so; given
        // the focus back otherwise, as the menus close, it hands it to its
        // point. Tab still stops at the point.
        this.element = element;
        this.entering = false;
        this.entered = false;
        element.tabIndex = -1;
        element.addEventListener('focus', () => {
            if (!this.entering) {
                this.focus();
            }
        });
        element.addEventListener('blur', () => this.named());
    }

    // Entered, the board is named with its point only until the focus moves
    // on or the next key or press.
    named() {
        if (this.entered) {
            this.entered = false;
            this.element.setAttribute('aria-label', this.name);
        }
    }

    // What the board does first with every key and press (`event`), before
    // any part of the page acts on it.
    beforeInput(event) {
        this.named();
        if (event.type !== 'keydown') {
            return;
        }
        // A key shows the point's frame again, where a click had hidden it.
        this.element.classList.remove('unframed');
        // Tab from the board as a whole goes on past the board, as from its
        // point, rather than into it to the point that it has just named:
        // the point leaves the tab order for as long as the browser takes
        // to move the focus.
        if (event.key === 'Tab' && !event.shiftKey && document.activeElement === this.element) {
            const point = this.cells[this.current];
            point.tabIndex = -1;
            setTimeout(() => {
                point.tabIndex = point === this.cells[this.current] ? 0 : -1;
            });
        }
    }

    // The point's frame as the focus rules leave it after an event (`frame`,
    // a FocusFrame): shown or hidden, or as the last key or click left it.
    showFrame(frame) {
        if (frame !== this.frames.AsItWas) {
            this.element.classList.toggle('unframed', frame === this.frames.Hidden);
        }
    }

    press(cell) {
        if (cell >= 0 && this.enabled[cell]) {
            this.click(cell);
        }
    }

    // The point that has the focus, or -1: while the board as a whole has
    // it, the point last reached, which the keys play from.
    focusedCell() {
        if (document.activeElement === this.element) {
            return this.current;
        }
        return this.pointWithFocus();
    }

    // The focus moves to `cell`, by keys.
    moveFocus(cell) {
        this.cells[cell].focus();
    }

    // Makes `cell` the board's one place in the tab order.
    moveTo(cell) {
        if (cell < 0 || cell === this.current) {
            return;
        }
        const left = this.current;
        this.cells[left].tabIndex = -1;
        this.cells[cell].tabIndex = 0;
        this.current = cell;
        this.showAvailability(left);
        this.showAvailability(cell);
    }

    // Words put in `cell`'s name before its own (place and stone) until the
    // focus leaves it or its own name changes, read as the focus arrives,
    // or as the name changes where a screen reader reads that. Words that
    // are the point itself (a key refused on it) stand alone, the same name
    // again ending in a zero-width space, heard as nothing, so that it is a
    // change.
    sayOnPoint(cell, words) {
        const element = this.cells[cell];
        if (!this.ownNames.has(element)) {
            this.ownNames.set(element, element.getAttribute('aria-label'));
            element.addEventListener('blur', () => this.restoreName(element), { once: true });
        }
        const own = this.ownNames.get(element);
        let name = words.replace(/\u200b$/, '') === own ? own : this.sentence([words], own);
        if (name === element.getAttribute('aria-label')) {
            name += '\u200b';
        }
        element.setAttribute('aria-label', name);
    }

    restoreName(element) {
        if (this.ownNames.has(element)) {
            element.setAttribute('aria-label', this.ownNames.get(element));
            this.ownNames.delete(element);
        }
    }

    // Words told on the point that has the focus, as after a move. Where
    // the focus stays, they are the point's description until the next key
    // or press, or until the focus leaves it: a screen reader says a change
    // to its focus's description at once, where what a live region says it
    // reads only after a pause, and a key in that pause takes it away
    // unsaid. A point the focus has just reached, by a click, has them in
    // its name instead, read with its arrival: a description there would
    // be read with the arrival and again as it changed. False when no
    // point has the focus.
    describeFocused(words) {
        const cell = this.pointWithFocus();
        if (cell < 0) {
            return false;
        }
        const element = this.cells[cell];
        this.removeDescription();
        if (element === this.arrived) {
            this.sayOnPoint(cell, words);
            return true;
        }
        element.setAttribute('aria-description', words);
        this.described = element;
        element.addEventListener('blur', () => this.removeDescription(), { once: true });
        return true;
    }

    // What a key or press (`input`, its event's type) takes away before it
    // says anything itself: the words described, and an earlier arrival of
    // the focus. A click from assistive technology gives the focus before
    // its press, in the same task; a mouse's press comes before the focus.
    clearWords(input) {
        this.removeDescription();
        if (input !== 'pointerdown' || !this.arrivedInThisTask) {
            this.arrived = null;
        }
    }

    removeDescription() {
        this.described?.removeAttribute('aria-description');
        this.described = null;
    }

    // The point that has the focus itself, or -1.
    pointWithFocus() {
        return this.cells.indexOf(document.activeElement);
    }

    // The name of the cell the board's focus is at, as it is read.
    focusedName() {
        return this.nameOf(this.current);
    }

    nameOf(cell) {
        return this.ownNames.get(this.cells[cell]) ?? this.cells[cell].getAttribute('aria-label');
    }

    holdsStone(cell) {
        return this.stone[cell] === true;
    }

    // The focus on the board, at the cell last reached.
    focus() {
        this.cells[this.current].focus({ preventScroll: true });
    }

    // The focus back on the board's point from elsewhere, as the menus
    // close, with `words`, what was just done, said before the point's own
    // name in one line until the focus leaves it. Told by the focus, they
    // are heard even from a screen reader behind a flood of events, as
    // Clear with many stones makes, which drops what a live region says.
    focusWith(words) {
        if (words.length > 0) {
            this.sayOnPoint(this.current, this.sentence(words, ''));
        }
        this.focus();
    }

    // The focus on the board as a whole, from elsewhere on the page, its
    // point still framed: a screen reader that comes to a point from
    // outside the board may read the point's whole row, and one that comes
    // to the board reads its name, which is said with `words`, what was
    // just done, and the point. Told by the focus, they are heard even from
    // a screen reader behind a flood of events, which drops what a live
    // region says. The arrows then go on from the point last reached.
    enter(words = []) {
        this.entered = true;
        this.element.setAttribute('aria-label', this.sentence([...words, this.name], this.focusedName()));
        this.entering = true;
        this.element.focus({ preventScroll: true });
        this.entering = false;
    }

    // A point's own name: words it carried were about what it held before.
    setName(cell, name) {
        const element = this.cells[cell];
        this.ownNames.delete(element);
        element.setAttribute('aria-label', name);
    }

    showBlank(cell) {
        this.cells[cell].classList.remove(...this.stoneClass.values());
        this.setName(cell, this.blankNames[cell]);
        this.stone[cell] = false;
        this.showAvailability(cell);
    }

    // `picture` is a StonePicture.
    showStone(cell, picture) {
        this.cells[cell].classList.remove(...this.stoneClass.values());
        this.cells[cell].classList.add(this.stoneClass.get(picture));
        this.setName(cell, this.cellName(cell, picture));
        this.stone[cell] = true;
        this.showAvailability(cell);
    }

    setEnabled(cell, enabled) {
        this.enabled[cell] = enabled;
        this.showAvailability(cell);
    }

    // What the module's rule keeps told of the point: Start and Ini change
    // all 225 at once, and an empty point away from the focus is told only
    // as it takes the focus.
    showAvailability(cell) {
        const element = this.cells[cell];
        const reading = this.pointReading(cell === this.current, this.enabled[cell], this.stone[cell]);
        if (reading === this.readings.Unstated) {
            element.removeAttribute('aria-disabled');
        } else {
            element.setAttribute('aria-disabled', String(reading === this.readings.Unavailable));
        }
    }
}
