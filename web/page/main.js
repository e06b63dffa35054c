// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the page: loads the module, builds the window from its menu design
// and help lines, and lets game control drive the page as its BoardView.
import { Announcer } from './Announcer.js';
import { Board } from './Board.js';
import { HelpPage } from './HelpPage.js';
import { KeyDispatcher } from './KeyDispatcher.js';
import { MenuBar } from './MenuBar.js';
import { ResultBox } from './ResultBox.js';

// Lets the browser run what waits (input, a paint) between the steps of the
// start, so that none of them holds the page for long; unlike a timer, a
// message is not slowed down in a tab in the background.
function nextTask() {
    return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = resolve;
        channel.port2.postMessage(null);
    });
}

async function loadModule() {
    const { default: createCorvella } = await import('./corvella.js');
    // The module rejects when its WebAssembly cannot be fetched or compiled.
    // The page's own script shows the failure (index.html).
    return createCorvella({ onAbort: () => window.showFailure() });
}

// Runs `then` once the page has loaded, its window is the active one and
// the browser is idle. A screen reader leaves unsaid what a page says before
// its window is active, and one that falls behind a flood of events, as a
// page's loading makes on a busy machine, drops the page's words queued in
// it.
function whenSettled(then) {
    const idle = window.requestIdleCallback ?? ((run) => setTimeout(run, 0));
    const active = () => {
        if (document.hasFocus()) {
            idle(then);
        } else {
            window.addEventListener('focus', () => idle(then), { once: true });
        }
    };
    if (document.readyState === 'complete') {
        active();
    } else {
        window.addEventListener('load', active, { once: true });
    }
}

// In three steps, each its own task so that none holds a phone's page for
// long: the help page; the board, whose cells take no click until game
// control enables them; then the menus, the result box and game control,
// which the menus' commands need.
async function startGame(corvella) {
    const client = document.getElementById('client');
    const geometry = corvella.windowGeometry();
    let control = null;
    let board = null;
    // Firefox tells no change of a point's description, and it makes the
    // points selectable: Orca 48 drops what a live region says while a
    // selectable object has the focus, but reads the focus again as its
    // name changes, where Orca 43 reads the region and not the name. There
    // the words go in the point's name and in the region, marked for the
    // notify channel, which Firefox hands on and Orca reads at once rather
    // than after the pause in which a next key takes it away.
    const namedPoints = navigator.userAgent.includes('Firefox/');
    const region = document.getElementById('announcement');
    const announcer = new Announcer(region, (words, point) => corvella.sentence(words, point), {
        describe: (words) => {
            if (!namedPoints) {
                return board?.describeFocused(words) ?? false;
            }
            const cell = board?.pointWithFocus() ?? -1;
            if (cell >= 0) {
                board.sayOnPoint(cell, words);
                region.setAttribute('aria-channel', 'notify');
            }
            return false;
        },
        clear: (input) => {
            board?.clearWords(input);
            region.removeAttribute('aria-channel');
        },
    });
    // The board takes the focus as the help page goes, as in the window:
    // the board as a whole, named with its point, when the focus comes from
    // elsewhere, as from the help page; or where the board kept it, as at
    // start-up, the point said with the words.
    const help = new HelpPage(document.getElementById('help'), corvella.helpLines(),
        geometry.helpLinePitch, () => {
            const entering = board.focusedCell() < 0;
            if (entering) {
                board.enter();
            }
            announcer.hold();
            announcer.say(corvella.helpHiddenWords);
            announcer.release(entering ? '' : board.focusedName());
        });
    await nextTask();
    const cells = document.getElementById('cells');
    cells.setAttribute('aria-label', corvella.boardName);
    board = new Board(cells, corvella, (cell) => control.Image3_Click(cell));
    await nextTask();
    // A command leaves the focus on the board, where the keys play, unless
    // the help page covers it: the menus give it back where it was, and
    // before the first point had it that was the page itself. What the
    // command did is said with the point that takes the focus back.
    const menus = new MenuBar(document.getElementById('menubar'), corvella.menuBar(), (item) => {
        announcer.hold();
        if (!control.chooseMenuItem(item)) {
            help.show();
            help.read();
        }
        const words = announcer.take();
        if (help.shown()) {
            words.forEach((text) => announcer.say(text, false));
        } else {
            board.focusWith(words);
        }
    });
    // As the box closes the board as a whole takes the focus, in the same
    // step, named with the words that tell the clearing: a screen reader
    // coming from the box's button reads the board's name with the point,
    // where the point would bring its whole row. A live region's words,
    // put in the page as it comes back from under the box, may be lost:
    // Orca 48 drops a status's text that comes so soon after other text.
    const result = new ResultBox(corvella, document.getElementById('result'), document.querySelector('main'),
        corvella.resultButton, () => {
            announcer.hold();
            control.closeResult();
            board.enter(announcer.take());
        });

    const view = corvella.BoardView.implement({
        showBlank: (cell) => board.showBlank(cell),
        showStone: (cell, picture) => board.showStone(cell, picture),
        setCellEnabled: (cell, enabled) => board.setEnabled(cell, enabled),
        setMenuEnabled: (item, enabled) => menus.setEnabled(item, enabled),
        isMenuChecked: (item) => menus.isChecked(item),
        setMenuChecked: (item, checked) => menus.setChecked(item, checked),
        hideHelp: () => help.hide(),
        announce: (text) => announcer.say(text),
        showMessage: (text, lastMove) => {
            announcer.clear();
            result.show(text, client, lastMove);
        },
    });
    // The style sheet keeps the window in the middle of the page; the result
    // box beside it is placed again when the page changes size.
    window.addEventListener('resize', () => result.place());
    // The game lives as long as the page.
    control = new corvella.WebGame(view).control();
    control.Ini();
    new KeyDispatcher(corvella, control, { result, menus, help, board, announcer });
    // Shift+Tab from the browser's own controls, after Tab took the focus
    // there from the board, gives it back to the point: a screen reader
    // coming to a point from outside the page reads its whole row, so the
    // board as a whole takes the focus, named with the point.
    let away = false;
    window.addEventListener('blur', () => {
        away = true;
    });
    document.addEventListener('focusin', (event) => {
        const back = away;
        away = false;
        if (back && event.target !== cells && cells.contains(event.target)) {
            board.enter();
        }
    }, true);
    // The help page that covers the board at start-up is read: the board
    // as a whole under it takes the focus, named with the help, unless the
    // user has given the focus elsewhere meanwhile, and then it is said. A
    // screen reader that comes to the end of the page's loading only after
    // the focus, as Orca 48 does when it is behind, reads on from its focus
    // unless the focus is on a control that takes its keys, as the board
    // is: from the help page it would read the help again and then the
    // page, in its own reading mode, and take the arrows for itself.
    whenSettled(() => {
        if (!help.shown()) {
            return;
        }
        if (document.activeElement === document.body) {
            board.enter([corvella.spokenHelp()]);
        } else {
            announcer.say(corvella.spokenHelp());
        }
    });
    // What game control holds, read-only, for tests and debugging.
    window.corvellaGame = {
        moveCount: () => control.moveCount(),
        resultShown: () => control.resultShown(),
        enabledCells: () => board.enabled.flatMap((enabled, cell) => (enabled ? [cell] : [])),
        focusedCell: () => board.focusedCell(),
    };
}

// The page's start script loads this one once the board has been painted,
// and has fetched the rest already.
async function start() {
    let corvella;
    try {
        corvella = await loadModule();
    } catch {
        window.showFailure();
        return;
    }
    await nextTask();
    await startGame(corvella);
    document.documentElement.dataset.ready = 'true';
    // The files for playing offline are fetched once the game has started.
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('service-worker.js').catch(() => {});
    }
    // The first frame that can be played, with the help page in its face:
    // what the start-up figures measure.
    await document.fonts.ready;
    requestAnimationFrame(() => performance.mark('corvella-playable'));
}

start();
