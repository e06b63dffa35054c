// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's size on a small screen. It stands inside the page, after the
// window and its result box, so that it runs before the first paint, and
// again whenever the page changes size (a phone turned, the page zoomed).
//
// On a screen at least twice the window's size each way the window keeps
// its own size, in the middle, as the style sheet places it. On a smaller
// one (a phone) the window and its result box are scaled as one to the
// largest size that fits the page: a point is drawn a whole number of device
// pixels large, the same for every point, and the pictures are those drawn
// for the scale, so that the board stays crisp. When the result box could
// stand beside the window only if the window moved left (a phone in
// landscape), the window moves left that far, so that the finished game
// stays in view beside the box.
(() => {
    const root = document.documentElement;
    const frame = document.getElementById('window');
    const box = document.getElementById('result');
    const board = frame.querySelector('.board');
    const ownPictures = board.getAttribute('srcset');
    // [{file, factor}] of the board's pictures, from its srcset ("board.png 1x, ...").
    const pictures = ownPictures.split(',').map((each) => {
        const [file, density] = each.trim().split(/\s+/);
        return { file, factor: parseFloat(density) };
    });
    const pixels = (element, property) => parseFloat(getComputedStyle(element).getPropertyValue(property));
    const cellSize = pixels(root, '--cell-size');
    const gap = pixels(root, '--result-gap');
    // The box is hidden until a game ends, but its style gives its width.
    const boxWidth = pixels(box, 'width') + pixels(box, 'border-left-width') + pixels(box, 'border-right-width');

    function fit() {
        const width = frame.offsetWidth;
        const height = frame.offsetHeight;
        const page = { width: root.clientWidth, height: root.clientHeight };
        if (page.width >= 2 * width && page.height >= 2 * height) {
            root.classList.remove('small-screen');
            root.style.removeProperty('--scale');
            delete root.dataset.pictureScale;
            frame.style.removeProperty('left');
            frame.style.removeProperty('top');
            if (board.getAttribute('srcset') !== ownPictures) {
                board.setAttribute('srcset', ownPictures);
            }
            return;
        }
        const ratio = window.devicePixelRatio || 1;
        const largest = Math.min(page.width / width, page.height / height);
        const scale = Math.max(1, Math.floor(cellSize * largest * ratio)) / (cellSize * ratio);
        const deviceScale = scale * ratio;
        const picture = pictures.find((each) => each.factor >= deviceScale) ?? pictures[pictures.length - 1];
        const centred = Math.max(0, Math.floor((page.width - width * scale) / 2));
        const besideBox = Math.floor(page.width - width * scale - gap - boxWidth * scale);
        root.classList.add('small-screen');
        root.style.setProperty('--scale', String(scale));
        root.dataset.pictureScale = String(picture.factor);
        frame.style.left = `${besideBox >= 0 ? Math.min(centred, besideBox) : centred}px`;
        frame.style.top = `${Math.max(0, Math.floor((page.height - height * scale) / 2))}px`;
        if (board.getAttribute('srcset') !== picture.file) {
            board.setAttribute('srcset', picture.file);
        }
    }

    fit();
    window.addEventListener('resize', fit);
})();
