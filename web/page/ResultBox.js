// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result box: a dialog beside the board, so the finished position stays
// in view, where the module places it as the window places its own. Its
// button closes it, and so do the keys that the key rules give it
// (InputDispatcher): Return, wherever the focus is in the box, and Escape.

export class ResultBox {
    // While it is open, `page`, all but the box, takes no input and is
    // hidden from assistive technology. It goes so only once the box's
    // button has the focus: a screen reader whose last focus, a point, has
    // gone under the box says nothing of a focus that comes straight from
    // it.
    //
    // Closed, it goes out of sight and out of reach at once, but stays for
    // assistive technology until the player's next key or press: Firefox,
    // told that the box has gone before the board has the focus, sends the
    // screen reader to the top of the page, from where it reads the board's
    // whole row.
    constructor(corvella, dialog, page, buttonText, closed) {
        this.corvella = corvella;
        this.dialog = dialog;
        this.page = page;
        this.text = dialog.querySelector('.result-text');
        this.button = dialog.querySelector('.result-ok');
        this.closed = closed;
        this.pending = false;
        this.leaving = false;
        this.beside = null;
        this.button.textContent = buttonText;
        this.gap = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--result-gap'));
        this.button.addEventListener('click', () => this.close());
        // Escape closes it at once rather than through the dialog's close
        // event, which comes later; when the browser will not let Escape be
        // handled so, the dialog closes itself and its close event finishes.
        dialog.addEventListener('cancel', (event) => {
            event.preventDefault();
            this.close();
        });
        dialog.addEventListener('close', () => this.finish());
        // Its button stays the default, as a desktop box's does: a click
        // elsewhere gives it the focus back.
        document.addEventListener('pointerup', () => {
            if (this.isOpen()) {
                this.button.focus({ preventScroll: true });
            }
        });
    }

    isOpen() {
        return this.dialog.open && !this.leaving;
    }

    close() {
        this.page.inert = false;
        if (this.isOpen()) {
            this.leaving = true;
            this.dialog.classList.add('result-left');
            this.button.tabIndex = -1;
        }
        this.finish();
    }

    // The box closed goes from assistive technology too, as the next key or
    // press comes.
    leave() {
        if (this.leaving) {
            this.leaving = false;
            this.dialog.close();
            this.dialog.classList.remove('result-left');
            this.button.removeAttribute('tabindex');
        }
    }

    finish() {
        if (this.pending) {
            this.pending = false;
            this.closed();
        }
    }

    // `lastMove` is the move that ended the game, read after the result
    // and before the button.
    show(text, beside, lastMove) {
        this.leave();
        this.text.textContent = text;
        this.button.setAttribute('aria-label', this.corvella.resultButtonName(lastMove, text));
        this.pending = true;
        this.beside = beside;
        this.dialog.show();
        this.place();
        this.button.focus({ preventScroll: true });
        requestAnimationFrame(() => {
            this.page.inert = this.isOpen();
        });
    }

    // Places the open box again, as when the screen turns or the page
    // changes size, so that it stays in view.
    place() {
        if (!this.isOpen()) {
            return;
        }
        const box = this.dialog.getBoundingClientRect();
        const beside = this.beside.getBoundingClientRect();
        const left = Math.round(beside.left);
        const top = Math.round(beside.top);
        const area = { left, top, width: Math.round(beside.right) - left, height: Math.round(beside.bottom) - top };
        const page = document.documentElement;
        const place = this.corvella.resultBoxPosition(area, Math.ceil(box.width), Math.ceil(box.height),
            { left: 0, top: 0, width: page.clientWidth, height: page.clientHeight }, this.gap);
        this.dialog.style.left = `${place.left}px`;
        this.dialog.style.top = `${place.top}px`;
    }
}
