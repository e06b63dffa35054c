# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What only Chromium offers a test of the page, through its DevTools
# protocol and its own APIs (Browsers.OFFERS): a device's screen emulated,
# layout shifts, a reload past the service worker, the accessibility tree,
# the page's installability.
from PageServer import TEST_HOOK


class ChromiumCalls:
    """Mixed into PageDriver, whose `driver`, `script` and `wait` it uses."""

    def emulate(self, width, height, scale=1, mobile=False, touch=False):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': mobile})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': touch})

    def emulate_media(self, **features):
        """Emulates the media features given (forced_colors='active',
        prefers_contrast='more'); none given, emulates none."""
        self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
            {'name': name.replace('_', '-'), 'value': value} for name, value in features.items()]})

    def layout_shift(self):
        """The page's layout shifts since it started, added up as its
        cumulative layout shift is: those within moments of an input left out."""
        return self.driver.execute_async_script('''const done = arguments[arguments.length - 1];
            let total = 0;
            const add = (entries) => entries.forEach((e) => { total += e.hadRecentInput ? 0 : e.value; });
            const observer = new PerformanceObserver((list) => add(list.getEntries()));
            observer.observe({ type: 'layout-shift', buffered: true });
            requestAnimationFrame(() => requestAnimationFrame(() => {
                add(observer.takeRecords());
                observer.disconnect();
                done(total);
            }));''')

    def reload_past_the_service_worker(self):
        """Reloads the page from the network, so that no worker controls it."""
        self.driver.execute_cdp_cmd('Page.reload', {'ignoreCache': True})
        self.wait(self.started, 'the page started')
        self.script(TEST_HOOK)

    def accessibility_tree(self):
        """(role, name) of every node of the page's accessibility tree that
        assistive technology is given."""
        nodes = self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        return [(node.get('role', {}).get('value'), node.get('name', {}).get('value'))
                for node in nodes if not node.get('ignored')]

    def installability_errors(self):
        """What keeps the browser from installing the page as an app: the
        manifest's errors and the browser's own findings."""
        errors = self.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors']
        return self.driver.execute_cdp_cmd('Page.getAppManifest', {})['errors'] + errors

    def stop_emulating(self):
        self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
