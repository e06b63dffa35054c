// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's WebAssembly module under node: the computer chooses the cells of
// the native engine on every signature position, and game control plays
// through a view written in JavaScript, with a result box that stays open
// until it is closed. Usage: node ModuleTest.mjs MODULE.js SIGNATURES.json
// (the signature positions as the build writes them, from
// tools/print_signature_positions.cpp)
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { webcrypto } from 'node:crypto';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modulePath, signaturePath] = process.argv.slice(2);

// The module, built for the page as an ES module, reads node's CommonJS
// names when it runs under node. Node takes a .js file for CommonJS, so it
// imports a copy named .mjs.
globalThis.crypto ??= webcrypto;
globalThis.__dirname = dirname(modulePath);
globalThis.require = createRequire(import.meta.url);
const copy = join(mkdtempSync(join(tmpdir(), 'corvella-module-')), 'corvella.mjs');
copyFileSync(modulePath, copy);
const { default: createCorvella } = await import(pathToFileURL(copy).href);
rmSync(dirname(copy), { recursive: true });
// Node's fetch cannot read files: the module gets its WebAssembly directly.
const corvella = await createCorvella({
    wasmBinary: readFileSync(modulePath.replace(/\.js$/, '.wasm')),
});

function testSignatures() {
    const positions = JSON.parse(readFileSync(signaturePath, 'utf8'));
    assert.equal(positions.length, 52);
    for (const { defend, attempt, picture } of positions) {
        assert.equal(picture.length, 225);
        assert.equal(corvella.computerCells(picture), `${defend},${attempt}`, picture);
    }
}

// A view that remembers what game control told it, as the page's will.
function recordingView() {
    const state = {
        pictures: new Array(225).fill(null),
        enabled: new Map(),
        checked: new Map(corvella.menuBar().flatMap((menu) => menu.items)
            .map((entry) => [entry.item, entry.checked])),
        messages: [],
        lastMoves: [],
        announcements: [],
    };
    const view = corvella.BoardView.implement({
        showBlank(cell) { state.pictures[cell] = null; },
        showStone(cell, picture) { state.pictures[cell] = picture; },
        setCellEnabled() {},
        setMenuEnabled(item, on) { state.enabled.set(item, on); },
        isMenuChecked(item) { return state.checked.get(item) === true; },
        setMenuChecked(item, on) { state.checked.set(item, on); },
        hideHelp() {},
        announce(text) { state.announcements.push(text); },
        showMessage(text, lastMove) {
            state.messages.push(text);
            state.lastMoves.push(lastMove);
        },
    });
    return { view, state };
}

function stones(state) {
    return state.pictures.filter((p) => p !== null).length;
}

// One game in the module, loaded as the page loads it (Ini): the setting is
// chosen, Start is clicked, and `play` gets game control and what the view
// was told; both objects are freed afterwards.
function playGame(setting, play) {
    const { view, state } = recordingView();
    const game = new corvella.WebGame(view);
    const control = game.control();
    try {
        control.Ini();
        control.chooseMenuItem(corvella.MenuItem[setting]);
        control.chooseMenuItem(corvella.MenuItem.mnuStart);
        play(control, state);
    } finally {
        game.delete();
        view.delete();
    }
}

function testTwoPlayerFiveWaitsForTheBox() {
    playGame('mnuHuman', (control, state) => {
        for (const cell of [0, 15, 1, 16, 2, 17, 3, 18, 4]) {
            control.Image3_Click(cell);
        }
        assert.deepEqual(state.messages, ['您赢了!']);
        // The module's words reach the page whole, in UTF-8; the winning
        // stone comes with the result, not as an announcement.
        assert.deepEqual(state.lastMoves, ['黑方下在第1行第5列']);
        assert.equal(state.announcements.length, 10);
        assert.equal(state.announcements[0], '棋手，已选中');
        assert.equal(state.announcements[1], '开始');
        assert.equal(state.announcements[3], '白方下在第2行第1列');
        assert.equal(state.announcements[9], '白方下在第2行第4列');
        assert.equal(corvella.helpHiddenWords, '帮助已隐藏');
        assert.ok(corvella.spokenHelp().startsWith('游戏帮助\n●游戏规则'));
        assert.equal(corvella.cellName(224, corvella.StonePicture.White), '第15行第15列 白子');
        assert.equal(corvella.cellName(0, null), '第1行第1列 空');
        assert.throws(() => corvella.cellName(225, null), RangeError);
        assert.equal(control.resultShown(), true);
        assert.equal(stones(state), 9);
        control.closeResult();
        assert.equal(control.resultShown(), false);
        assert.equal(control.moveCount(), 0);
        assert.equal(stones(state), 0);
        // Not Clear's word: the settings stay locked until Clear, and the
        // words say so.
        assert.equal(state.announcements.at(-1), '本局结束，棋盘已清空；清盘后可设置先后、难度和对手');
        assert.equal(state.enabled.get(corvella.MenuItem.mnuStart), true);
        assert.equal(state.enabled.get(corvella.MenuItem.mnuAfter), false);
    });
}

// A cell number from script is checked before anything narrows it: a
// number that is no cell is a RangeError and plays nothing. A stone picture
// is one of the module's two, or null for an empty cell. Nothing that a
// refused call made is left behind: it holds no handle on a script value.
function testCellNumbersAndStonePicturesThatAreNeitherAreRefused() {
    playGame('mnuHuman', (control, state) => {
        const handles = corvella.count_emval_handles();
        for (const bad of [65541, 7.9, -1, 225, NaN, Infinity, '7', null, undefined]) {
            assert.throws(() => control.Image3_Click(bad), RangeError, String(bad));
            assert.throws(() => corvella.cellName(bad, null), RangeError, String(bad));
        }
        for (const bad of [0, 1, 2, true, 'white', { value: 1 }, corvella.MenuItem.mnuStart,
            corvella.StonePicture]) {
            assert.throws(() => corvella.cellName(0, bad), TypeError, String(bad));
        }
        assert.equal(corvella.count_emval_handles(), handles);
        assert.equal(control.moveCount(), 0);
        assert.equal(stones(state), 0);
        control.Image3_Click(224);
        control.Image3_Click(0);
        assert.equal(state.pictures[224], corvella.StonePicture.Black);
        assert.equal(state.pictures[0], corvella.StonePicture.White);
        assert.equal(corvella.cellName(0, undefined), '第1行第1列 空');
        assert.equal(corvella.cellName(0, corvella.StonePicture.Black), '第1行第1列 黑子');
    });
}

function testComputerOpensInTheCentreFromTheBrowsersRandomness() {
    const seen = new Set();
    for (let game = 0; game < 40; ++game) {
        playGame('mnuAfter', (control, state) => {
            const cell = state.pictures.findIndex((p) => p !== null);
            assert.equal(stones(state), 1);
            const row = Math.floor(cell / 15);
            const column = cell % 15;
            assert.ok(row >= 4 && row <= 10 && column >= 4 && column <= 10, `opening ${cell}`);
            seen.add(cell);
        });
    }
    assert.ok(seen.size > 10, `only ${seen.size} different openings in 40 games`);
}

// The page builds its menus and help page from what game control holds.
function testWindowDesign() {
    const menus = corvella.menuBar();
    assert.deepEqual(menus.map((m) => m.caption.label),
        [' 游戏(G)', '  先后(O)', '  难度(D)', '  动作(M)', '  对手(E)']);
    assert.deepEqual(menus[0].caption, { before: ' 游戏(', key: 'G', after: ')', label: ' 游戏(G)' });
    const items = menus.flatMap((m) => m.items);
    assert.equal(items.length, 11);
    const help = items.find((i) => i.name === 'munHelp');
    assert.deepEqual(help.caption, { before: '帮助(P)', key: '', after: '', label: '帮助(P)' });
    assert.equal(help.item, corvella.MenuItem.munHelp);
    assert.deepEqual(items.filter((i) => i.checked).map((i) => i.name), ['mnuFirst', 'mnuHigher', 'mnuComputer']);
    assert.deepEqual(items.filter((i) => !i.enabled).map((i) => i.name), ['mnuBack', 'mnuComeback']);
    assert.deepEqual(items.filter((i) => i.checkable).map((i) => i.name),
        ['mnuFirst', 'mnuAfter', 'mnuLower', 'mnuHigher', 'mnuComputer', 'mnuHuman']);
    const lines = corvella.helpLines();
    assert.equal(lines.length, 23);
    assert.equal(lines[22], '●本页面单击后隐藏.');
    assert.equal(corvella.resultButton, '确定');

    // Help is the page's own command; the others are game control's.
    playGame('mnuHuman', (control, state) => {
        assert.equal(control.chooseMenuItem(corvella.MenuItem.munHelp), false);
        assert.equal(control.chooseMenuItem(corvella.MenuItem.mnuClear), true);
        assert.equal(state.enabled.get(corvella.MenuItem.mnuHuman), true);
    });
}

// A menu item from script is one of MenuItem's own values, and a board view
// a live BoardView: anything else is a TypeError that runs nothing and holds
// no handle. Game control refuses a command whose item is disabled, as the
// menus do: in a game the settings and Start change nothing and say
// nothing.
function testMenuItemsAndViewsThatAreNeitherAreRefused() {
    playGame('mnuHuman', (control, state) => {
        const handles = corvella.count_emval_handles();
        for (const bad of [5, 6, '6', {}, { value: 6 }, null, undefined, corvella.StonePicture.Black,
            corvella.MenuItem, Object.create(corvella.MenuItem.mnuStart)]) {
            assert.throws(() => control.chooseMenuItem(bad), TypeError, String(bad));
        }
        for (const bad of [null, undefined, {}, state]) {
            assert.throws(() => new corvella.WebGame(bad), TypeError, String(bad));
        }
        assert.equal(corvella.count_emval_handles(), handles);
        control.Image3_Click(112);
        const everything = () => JSON.stringify([...state.checked, ...state.enabled]
            .map(([item, on]) => [item.value, on]).concat(state.announcements, state.pictures));
        const before = everything();
        for (const item of ['mnuAfter', 'mnuLower', 'mnuComputer', 'mnuStart', 'mnuComeback']) {
            assert.equal(control.chooseMenuItem(corvella.MenuItem[item]), true);
        }
        assert.equal(everything(), before);
        assert.equal(control.moveCount(), 1);
        assert.equal(control.enabledItems() & (1 << corvella.MenuItem.mnuStart.value), 0);
        // The next stone is still the other human's, white.
        control.Image3_Click(113);
        assert.equal(state.pictures[113], corvella.StonePicture.White);
    });
}

// The key rules reach the page as they are in game control: here the
// cases where the page once differed from the window.
function testKeyRules() {
    const { Key, KeyEffect } = corvella;
    const context = { resultShown: false, openMenu: -1, activeItem: -1, menuTitle: -1,
        helpShown: false, focusedCell: -1, focusedHoldsStone: false, enabledItems: 0 };
    const press = (key, letter = '') => ({ key, letter: letter ? letter.charCodeAt(0) : 0, alt: false, command: false });
    const inActionMenu = { ...context, openMenu: 3, activeItem: -1 };
    assert.deepEqual(corvella.keyAction(press(Key.Down), inActionMenu),
        { effect: KeyEffect.ActivateItem, menu: 3, item: 0, command: corvella.MenuItem.mnuStart, cell: corvella.cellCount });
    assert.equal(corvella.keyAction(press(Key.Escape), inActionMenu).effect, KeyEffect.CloseMenu);
    const refused = corvella.keyAction(press(Key.Return), { ...inActionMenu, activeItem: 0 });
    assert.equal(refused.effect, KeyEffect.SayItem);
    assert.equal(corvella.unavailableItemWords(refused.command), '悔棋(B)，不可用');
    assert.equal(corvella.keyAction({ ...press(Key.Letter, 'G'), alt: true }, context).menu, 0);
    assert.deepEqual(corvella.keyAction(press(Key.Left), { ...context, focusedCell: 30 }),
        { effect: KeyEffect.SayPoint, menu: -1, item: -1, command: corvella.MenuItem.mnuStart, cell: 30 });
    assert.equal(corvella.keyAction(press(Key.Space), { ...context, focusedCell: 30, focusedHoldsStone: true }).effect,
        KeyEffect.SayPoint);
    assert.equal(corvella.firstTabStop, 112);
    assert.equal(corvella.pointReading(false, true, true), corvella.PointReading.Unavailable);
    assert.equal(corvella.pointReading(false, false, false), corvella.PointReading.Unstated);
}

// Every value of every enum the page reads is bound: one left out would
// reach the page as undefined, and a key with that effect would be lost.
function testEveryEnumValueIsBound() {
    for (const [name, size] of Object.entries(corvella.enumSizes())) {
        const bound = corvella[name];
        assert.ok(bound, `${name} is not bound`);
        const values = Object.values(bound.values ?? {}).map((value) => value.value);
        assert.deepEqual(values.sort((a, b) => a - b), [...Array(size).keys()], `${name}'s bound values`);
    }
}

// Each check runs on after another fails. A failure is told by its message
// and its place in this file: left uncaught, node would print the line it
// was thrown from, which may be the module's whole minified script.
let failed = 0;
for (const test of [testSignatures, testWindowDesign, testTwoPlayerFiveWaitsForTheBox,
    testCellNumbersAndStonePicturesThatAreNeitherAreRefused, testMenuItemsAndViewsThatAreNeitherAreRefused,
    testKeyRules, testComputerOpensInTheCentreFromTheBrowsersRandomness, testEveryEnumValueIsBound]) {
    try {
        test();
    } catch (error) {
        failed += 1;
        const here = String(error.stack).split('\n').filter((line) => line.includes('ModuleTest.mjs'));
        console.error([`${test.name}: ${error.message}`, ...here].join('\n'));
    }
}
if (failed > 0) {
    process.exit(1);
}
console.log('module checked: 52 signature positions, the window design, a two-player five, cell numbers, stone pictures, menu items and views refused, disabled commands refused, the key rules, 40 openings, every enum value bound');
