// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's size on the page. It stands inside the page, after the
// window and its result box, so that it runs before the first paint, and
// again whenever the page changes size (a phone turned, the page zoomed),
// the screen's scale changes or the pointer changes kind. It gives the board its picture, so that the one
// drawn for the window's scale is the only one fetched: the browser would
// otherwise fetch the one for the display's scale first.
//
// On a computer (a fine pointer) the window keeps its own size in CSS
// pixels, in the middle, as the style sheet places it, so that the
// browser's zoom enlarges it as it enlarges any page; only where it would
// not fit the page is it scaled down. On a phone or tablet (a coarse
// pointer) it fills the screen. Scaled, the window and its result box are
// scaled as one: a point is drawn a whole number of device pixels large,
// the same for every point, and the pictures are those drawn for the
// scale, so that the board stays crisp. When the result box could stand
// beside the window only if the window moved left (a phone in landscape),
// the window moves left that far, so that the finished game stays in view
// beside the box.
(() => {
    const root = document.documentElement;
    const frame = document.getElementById('window');
    const box = document.getElementById('result');
    const board = frame.querySelector('.board');
    // [{file, factor}] of the board's pictures, from its srcset ("board.png 1x, ...").
    const pictures = board.dataset.srcset.split(',').map((each) => {
        const [file, density] = each.trim().split(/\s+/);
        return { file, factor: parseFloat(density) };
    });
    const pixels = (element, property) => parseFloat(getComputedStyle(element).getPropertyValue(property));
    const cellSize = pixels(root, '--cell-size');
    const gap = pixels(root, '--result-gap');
    // The box is hidden until a game ends, but its style gives its width.
    const boxWidth = pixels(box, 'width') + pixels(box, 'border-left-width') + pixels(box, 'border-right-width');
    const touch = matchMedia('(pointer: coarse)');

    // The smallest picture drawn for `deviceScale` device pixels to the
    // window's pixel, or the largest; given alone, so that the browser has
    // no other to choose (Chromium takes a larger one it holds already, and
    // then fetches the right one too).
    function showPictureFor(deviceScale) {
        const picture = pictures.find((each) => each.factor >= deviceScale) ?? pictures[pictures.length - 1];
        if (board.getAttribute('srcset') !== picture.file) {
            board.setAttribute('srcset', picture.file);
            board.src = picture.file;
        }
        return picture;
    }

    function keepOwnSize() {
        root.classList.remove('scaled');
        root.style.removeProperty('--scale');
        delete root.dataset.pictureScale;
        frame.style.removeProperty('left');
        frame.style.removeProperty('top');
        showPictureFor(window.devicePixelRatio || 1);
    }

    function fit() {
        const width = frame.offsetWidth;
        const height = frame.offsetHeight;
        const page = { width: root.clientWidth, height: root.clientHeight };
        const largest = Math.min(page.width / width, page.height / height);
        if (!touch.matches && largest >= 1) {
            keepOwnSize();
            return;
        }
        const ratio = window.devicePixelRatio || 1;
        const scale = Math.max(1, Math.floor(cellSize * largest * ratio)) / (cellSize * ratio);
        const picture = showPictureFor(scale * ratio);
        const centred = Math.max(0, Math.floor((page.width - width * scale) / 2));
        const besideBox = Math.floor(page.width - width * scale - gap - boxWidth * scale);
        root.classList.add('scaled');
        root.style.setProperty('--scale', String(scale));
        root.dataset.pictureScale = String(picture.factor);
        frame.style.left = `${besideBox >= 0 ? Math.min(centred, besideBox) : centred}px`;
        frame.style.top = `${Math.max(0, Math.floor((page.height - height * scale) / 2))}px`;
    }

    // The window moved to a screen of another scale, where the page's size
    // in CSS pixels may stay the same.
    function followDeviceScale() {
        matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
            fit();
            followDeviceScale();
        }, { once: true });
    }

    fit();
    followDeviceScale();
    window.addEventListener('resize', fit);
    touch.addEventListener('change', fit);
})();
