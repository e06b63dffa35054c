// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Part of the module: the cell numbers and stone pictures that script hands
// in are checked here, in JavaScript, before they reach the C++. An error
// thrown from inside the C++ would leave it without running its destructors,
// and what it held (strings, handles on script values) would leak on every
// refused call. A cell number that is not a whole number from 0 to 224 is a
// RangeError rather than being narrowed onto some other cell; a stone picture
// other than StonePicture.Black or .White is a TypeError.

// Once the bindings exist, before the module reaches its caller: the ready
// promise's callbacks run only after this.
addOnPostRun(() => {
    function requireCell(cell) {
        if (!Number.isInteger(cell) || cell < 0 || cell >= Module['cellCount']) {
            throw new RangeError('no cell: ' + String(cell));
        }
    }

    function requireStonePicture(picture) {
        const pictures = Module['StonePicture'];
        if (picture !== pictures['Black'] && picture !== pictures['White']) {
            throw new TypeError('no stone picture: ' + String(picture));
        }
    }

    const gameControl = Module['GameControl'].prototype;
    const clickCell = gameControl['Image3_Click'];
    gameControl['Image3_Click'] = function (cell) {
        requireCell(cell);
        return clickCell.call(this, cell);
    };

    // null (or nothing) names an empty cell.
    const cellName = Module['cellName'];
    Module['cellName'] = function (cell, picture) {
        requireCell(cell);
        if (picture !== null && picture !== undefined) {
            requireStonePicture(picture);
        }
        return cellName(cell, picture);
    };
});
