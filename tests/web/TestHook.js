// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests read of the page where every engine's driver can read it:
// its errors (uncaught errors, rejected promises, files that fail to load
// and console.error), and how many keys it has been given, each counted as
// it is released, so that a test waits until the page has taken the keys it
// sent: some drivers answer before the page has seen them. Presses that the
// browser repeated because a key stayed down are counted too. The test server
// puts it at the head of the page, so that errors while the page loads are
// recorded too.
if (!window.corvellaErrors) {
    window.corvellaErrors = [];
    window.corvellaKeysReleased = 0;
    window.corvellaKeysRepeated = 0;
    addEventListener('error', (e) => corvellaErrors.push(e.message || `load failed: ${e.target.src || e.target.href}`), true);
    addEventListener('unhandledrejection', (e) => corvellaErrors.push(`rejected: ${e.reason}`));
    addEventListener('keyup', () => { corvellaKeysReleased += 1; }, true);
    addEventListener('keydown', (e) => { corvellaKeysRepeated += e.repeat ? 1 : 0; }, true);
    const error = console.error.bind(console);
    console.error = (...parts) => { corvellaErrors.push(parts.join(' ')); error(...parts); };
}
