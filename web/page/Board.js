// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cells over the board's points, placed where the module's geometry puts
// them, as a grid of 15 rows: one tab stop, the arrow keys inside, so
// that a screen reader leaves its reading mode for it. Each cell shows blank
// or a stone; one that takes no stone ignores clicks but looks the same, and
// still takes the focus, so that the board can be read at any time. Space or
// Return places a stone as a click does. Each cell is named by its place and
// what it holds, in the module's words, and is unavailable when focused
// unless a stone can go there.
const Steps = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };

export class Board {
    // `geometry` is the module's windowGeometry(), `stonePictures` its
    // StonePicture and `cellName` its cellName. The cells are copies of one
    // element, added to the page at once, with one listener for all; each is
    // named when it is first shown (game control's Ini shows every cell
    // blank). The names of the empty cells, which every new game shows again,
    // are asked once.
    constructor(element, geometry, stonePictures, cellName, click) {
        const { boardSize, cells: corners } = geometry;
        this.stoneClass = new Map([[stonePictures.Black, 'black'], [stonePictures.White, 'white']]);
        this.cellName = cellName;
        this.click = click;
        this.side = boardSize;
        this.cells = [];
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
        this.blankNames = this.cells.map((_, cell) => cellName(cell, null));
        element.addEventListener('click', (event) => this.press(this.cells.indexOf(event.target)));
        this.current = geometry.firstTabStop;
        this.cells[this.current].tabIndex = 0;
        element.addEventListener('keydown', (event) => this.onArrow(event));
        // On the document, after the help page's listener, which takes the
        // key when it hides the page.
        document.addEventListener('keydown', (event) => this.onPress(event));
        element.addEventListener('focusin', (event) => this.moveTo(this.cells.indexOf(event.target)));
    }

    press(cell) {
        if (cell >= 0 && this.enabled[cell]) {
            this.click(cell);
        }
    }

    // The arrow keys move the focus to the next cell, stopping at the edges.
    onArrow(event) {
        const step = Steps[event.key];
        if (!step || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        event.preventDefault();
        const row = Math.floor(this.current / this.side) + step[0];
        const column = (this.current % this.side) + step[1];
        if (row >= 0 && row < this.side && column >= 0 && column < this.side) {
            this.cells[row * this.side + column].focus();
        }
    }

    onPress(event) {
        const cell = this.cells.indexOf(event.target);
        if (cell < 0 || event.defaultPrevented || !['Enter', ' '].includes(event.key) ||
            event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        event.preventDefault();
        this.press(cell);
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

    // The focus on the board, at the cell last reached.
    focus() {
        this.cells[this.current].focus({ preventScroll: true });
    }

    showBlank(cell) {
        this.cells[cell].classList.remove(...this.stoneClass.values());
        this.cells[cell].setAttribute('aria-label', this.blankNames[cell]);
        this.stone[cell] = false;
        this.showAvailability(cell);
    }

    // `picture` is a StonePicture.
    showStone(cell, picture) {
        this.cells[cell].classList.remove(...this.stoneClass.values());
        this.cells[cell].classList.add(this.stoneClass.get(picture));
        this.cells[cell].setAttribute('aria-label', this.cellName(cell, picture));
        this.stone[cell] = true;
        this.showAvailability(cell);
    }

    setEnabled(cell, enabled) {
        this.enabled[cell] = enabled;
        this.showAvailability(cell);
    }

    // A point with a stone is unavailable for good; whether an empty one
    // takes a stone is told on the board's tab stop, and on each cell as it
    // takes the focus. Start and Ini change all 225 at once, and as many
    // state changes would flood a screen reader, which then drops what is
    // announced with them.
    showAvailability(cell) {
        const element = this.cells[cell];
        if (cell === this.current) {
            element.setAttribute('aria-disabled', String(!this.enabled[cell] || this.stone[cell]));
        } else if (this.stone[cell]) {
            element.setAttribute('aria-disabled', 'true');
        } else {
            element.removeAttribute('aria-disabled');
        }
    }
}
