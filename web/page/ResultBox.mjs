// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result box: a modal alert dialog beside the board, so the finished
// position stays in view: right of the board with the tops aligned when the
// page is wide enough, else below it. Its button (by click or Return) or Escape
// closes it.
const Gap = 8;

export class ResultBox {
    constructor(dialog, buttonText, closed) {
        this.dialog = dialog;
        this.text = dialog.querySelector('.result-text');
        this.closed = closed;
        this.pending = false;
        const button = dialog.querySelector('.result-ok');
        button.textContent = buttonText;
        button.addEventListener('click', () => this.close());
        // Escape closes it at once rather than through the dialog's close
        // event, which comes later; when the browser will not let Escape be
        // handled so, the dialog closes itself and its close event finishes.
        dialog.addEventListener('cancel', (event) => {
            event.preventDefault();
            this.close();
        });
        dialog.addEventListener('close', () => this.finish());
    }

    close() {
        if (this.dialog.open) {
            this.dialog.close();
        }
        this.finish();
    }

    finish() {
        if (this.pending) {
            this.pending = false;
            this.closed();
        }
    }

    show(text, beside) {
        this.text.textContent = text;
        this.pending = true;
        this.dialog.showModal();
        const area = beside.getBoundingClientRect();
        const box = this.dialog.getBoundingClientRect();
        const right = Math.round(area.right) + Gap;
        if (right + box.width <= document.documentElement.clientWidth) {
            this.dialog.style.left = `${right}px`;
            this.dialog.style.top = `${Math.round(area.top)}px`;
        } else {
            this.dialog.style.left = `${Math.round(area.left)}px`;
            this.dialog.style.top = `${Math.round(area.bottom) + Gap}px`;
        }
    }
}
