#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the whole test command again on the other supported Debian release:
# on Debian 12 in a fresh Debian 13 root, on Debian 13 in a Debian 12 one,
# made with mmdebstrap from this machine's own apt sources and removed
# afterwards. The test command inside installs what it needs as on a new
# machine. Only root can make and enter such a root; any other user is told
# so and the stage is skipped. Usage: test-other-release.sh CLONE_FOLDER
# (a clean clone of the tree to test, copied into the root).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
clone="$(cd "$1" && pwd)"

if [ "$(id -u)" != 0 ]; then
    echo "test-other-release.sh: skipped, only root can make and enter a Debian root"
    exit 0
fi
. /etc/os-release
case "$VERSION_CODENAME" in
bookworm) other=trixie ;;
trixie) other=bookworm ;;
*)
    echo "test-other-release.sh: skipped, this is neither Debian 12 nor Debian 13 ($PRETTY_NAME)"
    exit 0
    ;;
esac
"$here/ensure-packages.sh" mmdebstrap

# This machine's Debian archive and security archive, whichever mirror it
# names, in one-line or deb822 form.
sources() {
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\)[[:space:]]\+\([^[:space:]]\+\).*/\2 \3/p' \
            /etc/apt/sources.list
    fi
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
            {
                uris = ""; suites = ""; types = ""
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^URIs:/) uris = substr($i, 6)
                    if ($i ~ /^Suites:/) suites = substr($i, 8)
                    if ($i ~ /^Types:/) types = substr($i, 7)
                }
                if (types !~ /(^| )deb( |$)/) next
                n = split(uris, u, " "); m = split(suites, s, " ")
                for (a = 1; a <= n; a++) for (b = 1; b <= m; b++) print u[a], s[b]
            }' "$file"
    done
}
archive="$(sources | awk -v s="$VERSION_CODENAME" '$2 == s { print $1; exit }')"
security="$(sources | awk -v s="$VERSION_CODENAME-security" '$2 == s { print $1; exit }')"
if [ -z "$archive" ]; then
    echo "test-other-release.sh: no apt source of this machine names $VERSION_CODENAME" >&2
    exit 1
fi
mirrors=("deb $archive $other main" "deb $archive $other-updates main")
[ -z "$security" ] || mirrors+=("deb $security $other-security main")

work="$(mktemp -d "$clone/build-$other.XXXXXX")"
root="$work/root"
cleanup() {
    # The mounts were made in a mount namespace of their own and went
    # with it; only the files are left.
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

echo "Making a $other root from $archive"
mmdebstrap --quiet --variant=apt --include=ca-certificates,git,sudo,locales \
    "$other" "$root" "${mirrors[@]}"

# This machine's own certificates and apt settings: those that no Debian
# package owns (a proxy, a local mirror's rules) are the machine's, not the
# release's.
if compgen -G '/usr/local/share/ca-certificates/*' >/dev/null; then
    cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
    chroot "$root" update-ca-certificates >/dev/null 2>&1
fi
for file in /etc/apt/apt.conf.d/*; do
    dpkg -S "$file" >/dev/null 2>&1 || cp -a "$file" "$root/etc/apt/apt.conf.d/"
done
# Packages installed inside start no services there.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

git clone --quiet "$clone" "$root/corvella"

# The root bind-mounted onto itself, so that a PID namespace inside may
# mount its own /proc (the Orca tests' sessions make one).
unshare --mount --propagation private bash -euo pipefail -c '
    root=$1
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    exec chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin \
        HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI-}" CORVELLA_OTHER_RELEASE=no \
        ${NODE_EXTRA_CA_CERTS:+NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt} \
        bash -c "cd /corvella && ./test.sh"
' root "$root"
