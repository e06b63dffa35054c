// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the page's scripts once the board's picture has been painted, so
// that on a slow network the picture is not shared with them: then every
// file the game needs is fetched at once (the scripts, the module's
// WebAssembly and the fonts), rather than each when the one before asks
// for it. A page that is not shown paints nothing and starts at once. A
// script that does not load shows the failure (showFailure).
(() => {
    const modules = @PAGE_MODULES@;
    const fetchEarly = (rel, href, as) => {
        const link = document.createElement('link');
        link.rel = rel;
        link.href = href;
        if (as) {
            link.as = as;
            link.crossOrigin = 'anonymous';
        }
        document.head.append(link);
    };

    function start() {
        for (const file of modules) {
            fetchEarly('modulepreload', file);
        }
        fetchEarly('preload', 'corvella.wasm', 'fetch');
        document.fonts.load('12px "Corvella Sans CJK SC"').catch(() => {});
        document.fonts.load('12px "Corvella Mono CJK SC"').catch(() => {});
        const script = document.createElement('script');
        script.type = 'module';
        script.src = 'main.js';
        script.onerror = () => window.showFailure();
        document.body.append(script);
    }

    if (document.visibilityState === 'hidden') {
        start();
        return;
    }
    document.querySelector('.board').decode().catch(() => {})
        .then(() => requestAnimationFrame(() => setTimeout(start)));
})();
