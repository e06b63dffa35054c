// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 225 cells over the board's points: 19-px buttons 22 px apart, the first
// at (5, 5). Each shows blank or a stone; a disabled cell ignores clicks but
// looks the same.
const Side = 15;
const CellOrigin = 5;
const CellPitch = 22;

const Holds = ['黑子', '白子'];
const StoneClass = ['black', 'white'];

export class Board {
    constructor(element, click) {
        this.cells = [];
        this.enabled = new Array(Side * Side).fill(false);
        for (let cell = 0; cell < Side * Side; ++cell) {
            const button = document.createElement('button');
            button.type = 'button';
            button.className = 'cell';
            button.style.left = `${(cell % Side) * CellPitch + CellOrigin}px`;
            button.style.top = `${Math.floor(cell / Side) * CellPitch + CellOrigin}px`;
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
        const row = Math.floor(cell / Side) + 1;
        const column = (cell % Side) + 1;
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
