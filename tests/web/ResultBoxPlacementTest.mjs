// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Where the page's result box stands, on every viewport from 320 x 320 to
// 1600 x 1200 in steps of 8 pixels, with the window centred as the page
// centres it: always wholly in view, beside the window where it fits, below
// it where only that fits, and never over the board when some place in view
// is clear of it. Usage: node ResultBoxPlacementTest.mjs PAGE_FOLDER
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// Node takes a .js file for CommonJS: it imports a copy named .mjs.
const folder = mkdtempSync(join(tmpdir(), 'corvella-result-box-'));
copyFileSync(join(process.argv[2], 'ResultBox.js'), join(folder, 'ResultBox.mjs'));
const { resultBoxPosition } = await import(pathToFileURL(join(folder, 'ResultBox.mjs')).href);
rmSync(folder, { recursive: true });

const Gap = 8;
const box = { width: 202, height: 104 };
// The window is the board with the menu bar above it; the box stands by the
// board's area (the client).
const windowSize = { width: 334, height: 357 };
const menuBar = 23;

let checked = 0;
for (let width = 320; width <= 1600; width += 8) {
    for (let height = 320; height <= 1200; height += 8) {
        const left = Math.max(0, Math.floor((width - windowSize.width) / 2));
        const top = Math.max(0, Math.floor((height - windowSize.height) / 2)) + menuBar;
        const area = { left, top, right: left + 334, bottom: top + 334 };
        const at = resultBoxPosition(area, box, { width, height }, Gap);
        const where = `${width} x ${height}: ${JSON.stringify(at)}`;
        assert.ok(at.left >= 0 && at.top >= 0 && at.left + box.width <= width &&
            at.top + box.height <= height, `out of view at ${where}`);
        assert.ok(Number.isInteger(at.left) && Number.isInteger(at.top), where);
        const clear = at.left >= area.right || at.left + box.width <= area.left ||
            at.top >= area.bottom || at.top + box.height <= area.top;
        if (area.right + Gap + box.width <= width && area.top + box.height <= height) {
            assert.deepEqual(at, { left: area.right + Gap, top: area.top }, where);
        } else if (area.left - Gap - box.width >= 0 && area.top + box.height <= height) {
            assert.deepEqual(at, { left: area.left - Gap - box.width, top: area.top }, where);
        } else if (area.bottom + Gap + box.height <= height && area.left + box.width <= width) {
            assert.deepEqual(at, { left: area.left, top: area.bottom + Gap }, where);
        }
        // Some place in view clear of the board: the box takes one.
        const room = width - area.right >= box.width || area.left >= box.width ||
            height - area.bottom >= box.height || area.top >= box.height;
        if (room) {
            assert.ok(clear, `over the board although there is room, at ${where}`);
        }
        checked += 1;
    }
}
console.log(`result box placed on ${checked} viewports`);
