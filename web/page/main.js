// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the page: loads the module, builds the window from its menu design
// and help lines, and lets game control drive the page as its BoardView.
import { Announcer } from './Announcer.js';
import { Board } from './Board.js';
import { FocusKeeper } from './FocusKeeper.js';
import { HelpPage } from './HelpPage.js';
import { InputDispatcher } from './InputDispatcher.js';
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
    const { FocusEvent } = corvella;
    let control = null;
    let board = null;
    let focus = null;
    // Firefox tells no change of a point's description, and it makes the
    // points selectable: Orca 48 drops what a live region says while a
    // selectable object has the focus, but reads the focus again as its
    // name changes, where Orca 43 reads the region and not the name. There
    // the words go in the point's name and in the region, marked for the
    // notify channel, which Firefox hands on and Orca reads at once rather
    // than after the pause in which a next key takes it away.
    const namedPoints = navigator.userAgent.includes('Firefox/');
    const region = document.getElementById('announcement');
    const announcer = new Announcer(region, {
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
    const help = new HelpPage(document.getElementById('help'), corvella.helpLines(),
        geometry.helpLinePitch, (byClick, hadFocus) => {
            focus.follow(FocusEvent.HelpHidden,
                { words: [corvella.helpHiddenWords], byClick, was: focus.place(hadFocus) });
        });
    await nextTask();
    const cells = document.getElementById('cells');
    cells.setAttribute('aria-label', corvella.boardName);
    board = new Board(cells, corvella, (cell) => control.Image3_Click(cell));
    await nextTask();
    // What a command says is held until it is done, and then goes where
    // the focus rules say, as the words that go with the focus; the help
    // command is the page's own.
    const menus = new MenuBar(document.getElementById('menubar'), corvella.menuBar(), (item) => {
        announcer.hold();
        const chosen = control.chooseMenuItem(item);
        const words = announcer.take();
        if (chosen) {
            focus.follow(FocusEvent.MenuCommand, { words });
        } else {
            help.show();
            focus.follow(FocusEvent.HelpShown);
        }
    });
    // The words that tell the clearing, as the box closes, go with the
    // focus: a live region's words, put in the page as it comes back from
    // under the box, may be lost, as Orca 48 drops a status's text that
    // comes so soon after other text.
    const result = new ResultBox(corvella, document.getElementById('result'), document.querySelector('main'),
        corvella.resultButton, () => {
            announcer.hold();
            control.closeResult();
            focus.follow(FocusEvent.ResultClosed, { words: announcer.take() });
        });
    focus = new FocusKeeper(corvella, { board, help, menus, announcer });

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
    new InputDispatcher(corvella, control, { result, menus, help, board, announcer, focus });
    // Shift+Tab from the browser's own controls, after Tab took the focus
    // there from the board, gives it back to the point.
    let away = false;
    window.addEventListener('blur', () => {
        away = true;
    });
    document.addEventListener('focusin', (event) => {
        const back = away;
        away = false;
        if (back && event.target !== cells && cells.contains(event.target)) {
            focus.follow(FocusEvent.FocusBack);
        }
    }, true);
    // The help page that covers the board at start-up is read once the
    // page has settled. A screen reader that comes to the end of the page's
    // loading only after the focus, as Orca 48 does when it is behind,
    // reads on from its focus unless the focus is on a control that takes
    // its keys, as the board is: from the help page it would read the help
    // again and then the page, in its own reading mode, and take the arrows
    // for itself.
    whenSettled(() => {
        if (help.shown()) {
            focus.follow(FocusEvent.StartUp, { words: [corvella.spokenHelp()] });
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
