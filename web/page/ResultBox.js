// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result box: a dialog beside the board, so the finished position stays
// in view. Its button closes it, and so do the keys that the key rules give
// it (KeyDispatcher): Return, wherever the focus is in the box, and Escape.

// The area two rectangles share, in square pixels.
function overlap(a, b) {
    const width = Math.min(a.right, b.right) - Math.max(a.left, b.left);
    const height = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
    return Math.max(0, width) * Math.max(0, height);
}

// Where a box of `size` stands `gap` pixels from `area` within a viewport of
// `viewport` (both sizes {width, height}), as {left, top} in whole pixels:
// beside the area with the tops aligned where it fits, right or else left of
// it as a desktop places it, else below it, else inside the viewport where it
// covers as little of the area as it can. The box is always wholly inside the
// viewport when it fits in it.
export function resultBoxPosition(area, size, viewport, gap) {
    const inside = (left, top) => ({
        left: Math.max(0, Math.min(Math.round(left), viewport.width - size.width)),
        top: Math.max(0, Math.min(Math.round(top), viewport.height - size.height)),
    });
    const fits = ({ left, top }) => left >= 0 && top >= 0 &&
        left + size.width <= viewport.width && top + size.height <= viewport.height;
    const right = { left: Math.round(area.right) + gap, top: Math.round(area.top) };
    const left = { left: Math.round(area.left) - gap - size.width, top: Math.round(area.top) };
    const below = { left: Math.round(area.left), top: Math.round(area.bottom) + gap };
    for (const place of [right, left, below]) {
        if (fits(place)) {
            return place;
        }
    }
    const covered = ({ left, top }) => overlap(area,
        { left, top, right: left + size.width, bottom: top + size.height });
    const candidates = [right, left, below,
        { left: area.left, top: area.top - gap - size.height },
        { left: viewport.width - size.width, top: viewport.height - size.height }]
        .map((place) => inside(place.left, place.top));
    return candidates.reduce((best, place) => (covered(place) < covered(best) ? place : best));
}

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
    constructor(dialog, page, buttonText, closed) {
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
        for (const input of ['keydown', 'pointerdown']) {
            document.addEventListener(input, () => this.leave(), true);
        }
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

    // The box closed goes from assistive technology too.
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

    // `lastMove` is the move that ended the game, read with the result
    // before the button.
    show(text, beside, lastMove) {
        this.leave();
        this.text.textContent = text;
        this.button.setAttribute('aria-label', [lastMove, text, this.button.textContent].join(' ').trim());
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
        const { left, top } = resultBoxPosition(this.beside.getBoundingClientRect(),
            { width: Math.ceil(box.width), height: Math.ceil(box.height) },
            { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
            this.gap);
        this.dialog.style.left = `${left}px`;
        this.dialog.style.top = `${top}px`;
    }
}
