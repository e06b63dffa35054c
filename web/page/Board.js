// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cells over the board's points, placed by the window's geometry from
// the module. Each shows blank or a stone; a disabled cell ignores clicks but
// looks the same. The board takes one place in the tab order: Tab reaches
// the cell last focused, the arrow keys move among the cells, and Space or
// Return places a stone as a click does. Each cell is named by its place
// and what it holds, in the module's words.
const StoneClass = ['black', 'white'];
const Steps = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };

export class Board {
    // `geometry` is the module's windowGeometry(), `cellName` its cellName.
    // The cells are copies of one button, added to the page at once, with
    // one listener for all; each is named when it is first shown (game
    // control's Ini shows every cell blank). The names of the empty cells,
    // which every new game shows again, are asked once.
    constructor(element, geometry, cellName, click) {
        const { boardSize, cellOrigin, cellPitch } = geometry;
        this.cellName = cellName;
        this.side = boardSize;
        this.cells = [];
        this.enabled = new Array(boardSize * boardSize).fill(false);
        const model = document.createElement('button');
        model.type = 'button';
        model.className = 'cell';
        model.tabIndex = -1;
        model.setAttribute('aria-disabled', 'true');
        const cells = document.createDocumentFragment();
        for (let cell = 0; cell < boardSize * boardSize; ++cell) {
            const button = model.cloneNode(false);
            button.style.left = `${(cell % boardSize) * cellPitch + cellOrigin}px`;
            button.style.top = `${Math.floor(cell / boardSize) * cellPitch + cellOrigin}px`;
            cells.append(button);
            this.cells.push(button);
        }
        element.append(cells);
        this.blankNames = this.cells.map((_, cell) => cellName(cell, null));
        element.addEventListener('click', (event) => {
            const cell = this.cells.indexOf(event.target);
            if (cell >= 0 && this.enabled[cell]) {
                click(cell);
            }
        });
        // The centre point until a cell has been reached.
        this.current = Math.floor(this.cells.length / 2);
        this.cells[this.current].tabIndex = 0;
        element.addEventListener('keydown', (event) => this.onKey(event));
        element.addEventListener('focusin', (event) => this.moveTo(this.cells.indexOf(event.target)));
    }

    // The arrow keys move the focus to the next cell, stopping at the edges.
    onKey(event) {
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

    // Makes `cell` the board's one place in the tab order.
    moveTo(cell) {
        if (cell < 0 || cell === this.current) {
            return;
        }
        this.cells[this.current].tabIndex = -1;
        this.cells[cell].tabIndex = 0;
        this.current = cell;
    }

    showBlank(cell) {
        this.cells[cell].classList.remove(...StoneClass);
        this.cells[cell].setAttribute('aria-label', this.blankNames[cell]);
    }

    // `picture` 0 is the black stone, 1 the white.
    showStone(cell, picture) {
        this.cells[cell].classList.remove(...StoneClass);
        this.cells[cell].classList.add(StoneClass[picture]);
        this.cells[cell].setAttribute('aria-label', this.cellName(cell, picture));
    }

    setEnabled(cell, enabled) {
        this.enabled[cell] = enabled;
        this.cells[cell].setAttribute('aria-disabled', String(!enabled));
    }
}
