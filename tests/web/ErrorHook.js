// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Records the page's errors where every engine's driver can read them:
// uncaught errors, rejected promises, files that fail to load and
// console.error. The test server puts it at the head of the page, so that
// errors while the page loads are recorded too.
if (!window.corvellaErrors) {
    window.corvellaErrors = [];
    addEventListener('error', (e) => corvellaErrors.push(e.message || `load failed: ${e.target.src || e.target.href}`), true);
    addEventListener('unhandledrejection', (e) => corvellaErrors.push(`rejected: ${e.reason}`));
    const error = console.error.bind(console);
    console.error = (...parts) => { corvellaErrors.push(parts.join(' ')); error(...parts); };
}
