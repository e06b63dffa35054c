#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs with apt-get whichever of the named Debian packages are missing.
# A package whose triggers are still pending (another apt run left them) is
# installed and usable. While another apt or dpkg run holds the package
# manager's locks, it says so and waits for them instead of failing.
set -euo pipefail

# The lock files that apt-get update and apt-get install take; a test may
# name others.
read -r -a locks <<<"${CORVELLA_PACKAGE_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"

installed() {
    case "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" in
    installed | triggers-pending | triggers-awaited) return 0 ;;
    *) return 1 ;;
    esac
}

# The kernel lists every held lock in /proc/locks by device and inode
# ("fe:00:408225"), whether taken with fcntl, as apt and dpkg do, or flock.
heldLock() {
    local lock device inode id
    for lock in "${locks[@]}"; do
        [ -e "$lock" ] || continue
        read -r device inode < <(stat -L -c '%d %i' "$lock")
        id=$(printf '%02x:%02x:%d' $(((device >> 8) & 0xfff)) $(((device & 0xff) | ((device >> 12) & 0xfff00))) "$inode")
        if grep -q " $id " /proc/locks; then
            echo "$lock"
            return 0
        fi
    done
    return 1
}

waitForLocks() {
    local lock said=""
    while lock=$(heldLock); do
        if [ -z "$said" ]; then
            echo "Waiting for another apt or dpkg run to finish (it holds $lock) ..."
            said=yes
        fi
        sleep 1
    done
}

missing=()
for package in "$@"; do
    installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
waitForLocks
# Another run may still take the locks between the check and apt-get; apt-get
# then waits for the dpkg lock itself.
$sudo apt-get update -qq
waitForLocks
$sudo apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
