// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Part of the module: what script hands in is checked here, in JavaScript,
// before it reaches the C++. An error thrown from inside the C++ would leave
// it without running its destructors, and what it held (strings, handles on
// script values) would leak on every refused call. A cell number that is not
// a whole number from 0 to 224 is a RangeError rather than being narrowed
// onto some other cell; a stone picture other than StonePicture.Black or
// .White, a menu item other than one of MenuItem's own values, and a board
// view that is not a live BoardView are TypeErrors.

// Once the bindings exist, before the module reaches its caller: the ready
// promise's callbacks run only after this.
addOnPostRun(() => {
    function requireCell(cell) {
        if (!Number.isInteger(cell) || cell < 0 || cell >= Module['cellCount']) {
            throw new RangeError('no cell: ' + String(cell));
        }
    }

    // An enum's own value, not a look-alike: embind would read any object's
    // `value`, and take a bare number for the first value.
    function requireEnumValue(enumType, value, what) {
        const values = enumType['values'];
        const ownValue = value !== null && typeof value === 'object' &&
            Object.prototype.hasOwnProperty.call(values, value['value']) &&
            values[value['value']] === value;
        if (!ownValue) {
            throw new TypeError('no ' + what + ': ' + String(value));
        }
    }

    function requireBoardView(view) {
        if (!(view instanceof Module['BoardView']) || view['isDeleted']()) {
            throw new TypeError('no board view: ' + String(view));
        }
    }

    const gameControl = Module['GameControl'].prototype;
    const clickCell = gameControl['Image3_Click'];
    gameControl['Image3_Click'] = function (cell) {
        requireCell(cell);
        return clickCell.call(this, cell);
    };

    const chooseMenuItem = gameControl['chooseMenuItem'];
    gameControl['chooseMenuItem'] = function (item) {
        requireEnumValue(Module['MenuItem'], item, 'menu item');
        return chooseMenuItem.call(this, item);
    };

    // null (or nothing) names an empty cell.
    const cellName = Module['cellName'];
    Module['cellName'] = function (cell, picture) {
        requireCell(cell);
        if (picture !== null && picture !== undefined) {
            requireEnumValue(Module['StonePicture'], picture, 'stone picture');
        }
        return cellName(cell, picture);
    };

    // Game control keeps the view for as long as the game lives.
    const WebGame = Module['WebGame'];
    Module['WebGame'] = new Proxy(WebGame, {
        construct(target, args) {
            requireBoardView(args[0]);
            return new target(...args);
        },
    });
});
