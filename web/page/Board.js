// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cells over the board's points, placed by the window's geometry from
// the module. Each shows blank or a stone; a disabled cell ignores clicks but
// looks the same.
const Holds = ['黑子', '白子'];
const StoneClass = ['black', 'white'];

export class Board {
    // `geometry` is the module's windowGeometry().
    constructor(element, geometry, click) {
        const { boardSize, cellOrigin, cellPitch } = geometry;
        this.side = boardSize;
        this.cells = [];
        this.enabled = new Array(boardSize * boardSize).fill(false);
        for (let cell = 0; cell < boardSize * boardSize; ++cell) {
            const button = document.createElement('button');
            button.type = 'button';
            button.className = 'cell';
            button.style.left = `${(cell % boardSize) * cellPitch + cellOrigin}px`;
            button.style.top = `${Math.floor(cell / boardSize) * cellPitch + cellOrigin}px`;
            button.addEventListener('click', () => {
                if (this.enabled[cell]) {
                    click(cell);
                }
            });
            element.append(button);
            this.cells.push(button);
            this.showBlank(cell);
            this.setEnabled(cell, false);
        }
    }

    // The accessible name: row and column counted from 1, and what it holds.
    label(cell, holds) {
        const row = Math.floor(cell / this.side) + 1;
        const column = (cell % this.side) + 1;
        this.cells[cell].setAttribute('aria-label', `第${row}行第${column}列 ${holds}`);
    }

    showBlank(cell) {
        this.cells[cell].classList.remove(...StoneClass);
        this.label(cell, '空');
    }

    // `picture` 0 is the black stone, 1 the white.
    showStone(cell, picture) {
        this.cells[cell].classList.remove(...StoneClass);
        this.cells[cell].classList.add(StoneClass[picture]);
        this.label(cell, Holds[picture]);
    }

    setEnabled(cell, enabled) {
        this.enabled[cell] = enabled;
        this.cells[cell].setAttribute('aria-disabled', String(!enabled));
    }
}
