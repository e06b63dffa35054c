# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page's archive from ./package.sh served by Debian's nginx and Apache as
# they install, each started on 127.0.0.1 with its stock MIME types and
# stopped by the test, at the root and under a sub-path: in the browser
# engine named (chromium, firefox or webkit) the page loads, plays a five,
# and plays again with the server gone.
# Usage: StockServersTest.py ENGINE ARCHIVE.tar.gz
import os
import shutil
import socket
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest
from pathlib import Path

from PageDriver import PageDriver

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'support'))
from Processes import stop  # noqa: E402
from Waiting import started  # noqa: E402

ENGINE = ARCHIVE = None

NGINX = '''daemon off;
worker_processes 1;
user www-data;
pid {work}/nginx.pid;
error_log {work}/error.log;
events {{}}
http {{
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path {work}/body;
    proxy_temp_path {work}/proxy;
    fastcgi_temp_path {work}/fastcgi;
    uwsgi_temp_path {work}/uwsgi;
    scgi_temp_path {work}/scgi;
    server {{
        listen 127.0.0.1:{port};
        root {root};
    }}
}}
'''

APACHE = '''ServerRoot /etc/apache2
ServerName 127.0.0.1
Listen 127.0.0.1:{port}
PidFile {work}/apache.pid
Mutex file:{work}
User www-data
Group www-data
ErrorLog {work}/error.log
Include /etc/apache2/mods-enabled/*.load
Include /etc/apache2/mods-enabled/*.conf
DocumentRoot {root}
<Directory {root}>
    Require all granted
</Directory>
'''


def free_port():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


class StockServer:
    """nginx or apache2 serving `root` on a free port, until stop(). The
    port is free when chosen but may be taken before the server binds it, by
    a run beside this one: a server that cannot start is started again on
    another port, three times at most."""

    def __init__(self, name, root, work):
        self.log = work / 'error.log'
        started(lambda: self.start(name, root, work), name)

    def start(self, name, root, work):
        self.port = free_port()
        config = work / f'{name}.conf'
        if name == 'nginx':
            config.write_text(NGINX.format(work=work, port=self.port, root=root))
            command = ['/usr/sbin/nginx', '-p', str(work), '-c', str(config)]
        else:
            config.write_text(APACHE.format(work=work, port=self.port, root=root))
            command = ['/usr/sbin/apache2', '-f', str(config), '-DFOREGROUND']
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        if not self.answers():
            self.stop()
            failure = self.log.read_text() if self.log.exists() else ''
            raise AssertionError(f'nothing answers on port {self.port}: {failure}')

    def answers(self):
        """Whether the server takes connections, within a minute; False as
        soon as it has ended."""
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and self.process.poll() is None:
            try:
                socket.create_connection(('127.0.0.1', self.port), timeout=1).close()
                return True
            except OSError:
                time.sleep(0.1)
        return False

    def stop(self):
        stop(self.process, grace=20)


class StockServers(unittest.TestCase):
    def serve(self, name, mount, check, change=None):
        """Serves the archive's page with `name` at `mount`, `change`d if
        given, and runs check(page, server)."""
        work = Path(tempfile.mkdtemp(prefix=f'corvella-{name}-'))
        try:
            root = work / 'root'
            site = root / mount.strip('/') if mount != '/' else root
            site.parent.mkdir(parents=True, exist_ok=True)
            with tarfile.open(ARCHIVE) as archive:
                archive.extractall(work / 'unpacked')
            shutil.copytree(next((work / 'unpacked').iterdir()), site)
            if change:
                change(site)
            # The servers' own users read the files.
            for folder, _, files in os.walk(work):
                os.chmod(folder, 0o755)
                for file in files:
                    os.chmod(Path(folder) / file, 0o644)
            server = StockServer(name, root, work)
            page = PageDriver(f'http://127.0.0.1:{server.port}{mount}', ENGINE)
            try:
                check(page, server)
            finally:
                page.quit()
                server.stop()
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def serve_and_play(self, name, mount):
        def check(page, server):
            self.play_a_five(page)
            page.wait_for_service_worker()
            server.stop()
            self.play_a_five(page)
            self.assertEqual(page.errors(), [])
        self.serve(name, mount, check)

    def play_a_five(self, page):
        page.open()
        self.assertTrue(page.help_visible())
        page.play_two_player_five()
        self.assertEqual(page.result(), '您赢了!')
        page.close_result()
        self.assertEqual(page.stone_count(), 0)

    def test_nginx_at_the_root(self):
        self.serve_and_play('nginx', '/')

    def test_nginx_under_a_sub_path(self):
        self.serve_and_play('nginx', '/games/corvella/')

    def test_apache_at_the_root(self):
        self.serve_and_play('apache', '/')

    def test_apache_under_a_sub_path(self):
        self.serve_and_play('apache', '/games/corvella/')

    def test_scripts_the_browser_refuses_leave_the_reason_on_the_page(self):
        # nginx knows no .mjs and serves it as a download, which no browser
        # runs as a script.
        def rename_the_start_script(site):
            (site / 'main.js').rename(site / 'main.mjs')
            index = site / 'index.html'
            index.write_text(index.read_text().replace('src="main.js"', 'src="main.mjs"'))

        def check(page, server):
            page.driver.get(page.address)
            page.wait(lambda: page.element('#failure').is_displayed(), 'the failure shown')
            self.assertIn('游戏无法载入', page.element('#failure').text)
            self.assertFalse(page.element('#window').is_displayed())
        self.serve('nginx', '/', check, rename_the_start_script)


if __name__ == '__main__':
    ENGINE = sys.argv[1]
    ARCHIVE = Path(sys.argv[2]).resolve()
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
