#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/ensure-packages.sh against a stand-in dpkg-query and apt-get: a
# package with pending triggers counts as installed, a missing one is
# installed, and a held package manager lock is waited for, with a line that
# says so, before apt-get runs.
set -euo pipefail
ensure=$(cd "$(dirname "$0")/.." && pwd)/scripts/ensure-packages.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# Package states as dpkg-query reports them, one "name state" a line.
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
package=$(eval echo "\${$#}")
awk -v p="$package" '$1 == p { printf "%s", $2; found = 1 } END { exit !found }' "$STATES"
FAKE
# Records each call, and whether the lock was free when it came.
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
if flock -n "$LOCK" true; then state=free; else state=held; fi
echo "$state $*" >>"$CALLS"
FAKE
# A user who is not root installs through sudo, here one that runs the
# command as it is, whether or not the machine has sudo.
cat >"$work/bin/sudo" <<'FAKE'
#!/bin/sh
exec "$@"
FAKE
chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/bin/sudo"
export PATH="$work/bin:$PATH" STATES="$work/states" CALLS="$work/calls" LOCK="$work/lock"
export CORVELLA_PACKAGE_LOCKS="$LOCK"
touch "$LOCK"
printf '%s\n' "ready installed" "pending triggers-pending" "awaited triggers-awaited" \
    "unpacked half-configured" >"$STATES"

failures=0
check() {
    if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1" >&2; failures=$((failures + 1)); fi
}

rm -f "$CALLS"
out=$("$ensure" ready pending awaited)
check "installed packages, pending triggers or not, need no apt-get" '[ ! -e "$CALLS" ] && [ -z "$out" ]'

rm -f "$CALLS"
out=$("$ensure" ready unpacked absent)
check "missing and half-configured packages are installed" \
    'grep -q "^free install .* unpacked absent$" "$CALLS" && grep -q "^free update" "$CALLS"'
check "it says what it installs" '[ "$out" = "Installing: unpacked absent" ]'

rm -f "$CALLS"
# The lock is held until the script has said it waits; then let go.
flock "$LOCK" sh -c 'until [ -e "$0" ]; do sleep 0.01; done' "$work/release" &
holder=$!
while flock -n "$LOCK" true; do
    sleep 0.01
done
"$ensure" absent >"$work/out" &
ensuring=$!
for _ in $(seq 6000); do
    grep -q "^Waiting for another apt or dpkg run" "$work/out" && break
    sleep 0.01
done
touch "$work/release"
wait "$holder"
wait "$ensuring"
out=$(cat "$work/out")
check "a held lock is waited for and said so" \
    'grep -q "^Waiting for another apt or dpkg run" <<<"$out" && ! grep -q "^held" "$CALLS" && [ "$(wc -l <"$CALLS")" -eq 2 ]'

[ "$failures" -eq 0 ]
