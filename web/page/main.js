// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the page: loads the module, builds the window from its menu design
// and help text, and lets game control drive the page as its BoardView.
import { Board } from './Board.js';
import { HelpPage } from './HelpPage.js';
import { MenuBar } from './MenuBar.js';
import { ResultBox } from './ResultBox.js';

function showFailure() {
    document.getElementById('window').hidden = true;
    document.getElementById('failure').hidden = false;
}

async function loadModule() {
    const { default: createCorvella } = await import('./corvella.js');
    // The module rejects when its WebAssembly cannot be fetched or compiled.
    return createCorvella({ onAbort: showFailure });
}

// The window's sizes from the module, for the style sheet; its own board size
// only lays the page out until the module has loaded.
function layOut(windowElement, geometry) {
    windowElement.style.setProperty('--board-pixels', `${geometry.boardPixels}px`);
    windowElement.style.setProperty('--cell-size', `${geometry.cellSize}px`);
    windowElement.style.setProperty('--help-page-size', `${geometry.helpPageSize}px`);
}

// The window stands in the middle of the page, as a desktop places a new
// window, at whole CSS pixels so that its pictures stay exact; on a page
// smaller than the window it keeps to the top-left corner.
function centre(windowElement) {
    const page = document.documentElement;
    const left = Math.max(0, Math.floor((page.clientWidth - windowElement.offsetWidth) / 2));
    const top = Math.max(0, Math.floor((page.clientHeight - windowElement.offsetHeight) / 2));
    windowElement.style.left = `${left}px`;
    windowElement.style.top = `${top}px`;
}

function startGame(corvella) {
    const client = document.getElementById('client');
    const geometry = corvella.windowGeometry();
    const windowElement = document.getElementById('window');
    layOut(windowElement, geometry);
    centre(windowElement);
    let control = null;
    const help = new HelpPage(document.getElementById('help'), corvella.helpText(),
        geometry.helpLinePitch);
    const cells = document.getElementById('cells');
    cells.setAttribute('aria-label', corvella.boardName);
    const board = new Board(cells, geometry,
        (cell, picture) => corvella.cellName(cell, picture), (cell) => control.Image3_Click(cell));
    const announcement = document.getElementById('announcement');
    const menus = new MenuBar(document.getElementById('menubar'), corvella.menuBar(), (item) => {
        if (!control.chooseMenuItem(item)) {
            help.show();
        }
    });
    const result = new ResultBox(document.getElementById('result'), corvella.resultButton,
        () => control.closeResult());

    const view = corvella.BoardView.implement({
        showBlank: (cell) => board.showBlank(cell),
        showStone: (cell, picture) => board.showStone(cell, picture),
        setCellEnabled: (cell, enabled) => board.setEnabled(cell, enabled),
        setMenuEnabled: (item, enabled) => menus.setEnabled(item, enabled),
        isMenuChecked: (item) => menus.isChecked(item),
        setMenuChecked: (item, checked) => menus.setChecked(item, checked),
        hideHelp: () => help.hide(),
        // A new line each time, so that the same words said again are
        // heard again.
        announce: (text) => {
            const line = document.createElement('p');
            line.textContent = text;
            announcement.replaceChildren(line);
        },
        showMessage: (text) => {
            result.show(text, client);
            return false;
        },
    });
    // Placed again when the page changes size, before the result box, which
    // stands beside the window.
    window.addEventListener('resize', () => {
        centre(windowElement);
        result.place();
    });
    // The game lives as long as the page.
    control = new corvella.WebGame(view).control();
    control.Ini();
    // What game control holds, read-only, for tests and debugging.
    window.corvellaGame = {
        moveCount: () => control.moveCount(),
        resultShown: () => control.resultShown(),
    };
}

async function start() {
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('service-worker.js').catch(() => {});
    }
    let corvella;
    try {
        corvella = await loadModule();
    } catch {
        showFailure();
        return;
    }
    startGame(corvella);
    document.documentElement.dataset.ready = 'true';
    // The first frame that can be played, with the help page in its face:
    // what the start-up figures measure.
    await document.fonts.ready;
    requestAnimationFrame(() => performance.mark('corvella-playable'));
}

start();
