#!/usr/bin/env bash
# Proves that the Debian package installs and works on a machine that has
# never seen a build: a fresh Debian bookworm root (debootstrap), where apt
# pulls the package's dependencies, then `brisvel --version` answers and the
# sample statement converts on the command line without a display.
# Downloads a few hundred megabytes, so it is no part of the test suite.
#
#   scripts/package-check.sh [PACKAGE.deb]     default: the newest out/brisvel_*.deb
#
# Run as root. BRISVEL_CHECK_DIR (default /var/tmp/brisvel-package-check)
# keeps a pristine base root between runs; every run installs into a fresh
# copy of it. BRISVEL_DEBIAN_MIRROR chooses the mirror.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

package="${1:-}"
if [ -z "$package" ]; then
    package="$(ls -t "$root"/out/brisvel_*.deb 2>/dev/null | head -n 1 || true)"
fi
if [ -z "$package" ] || [ ! -f "$package" ]; then
    echo "No package found: run scripts/package.sh first or name one." >&2
    exit 2
fi
package="$(realpath "$package")"
sample="$root/samples/harborview_checking_2023_05.pdf"

if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root: debootstrap and chroot need it." >&2
    exit 2
fi
if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

work="${BRISVEL_CHECK_DIR:-/var/tmp/brisvel-package-check}"
mirror="${BRISVEL_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
security="${BRISVEL_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}"
base="$work/base"
fresh="$work/fresh"
mkdir -p "$work"

if [ ! -f "$base/.complete" ]; then
    echo "== Making the base root (debootstrap bookworm) in $base"
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$mirror" >"$work/debootstrap.log" 2>&1 \
        || { tail -n 30 "$work/debootstrap.log" >&2; exit 1; }
    # Security updates too: the package's version floors come from the build
    # machine, which has them.
    cat >"$base/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
    touch "$base/.complete"
fi

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT

echo "== Copying the base root to $fresh"
rm -rf "$fresh"
cp -a "$base" "$fresh"
for fs in proc dev; do
    if [ "$fs" = proc ]; then
        mount -t proc proc "$fresh/proc"
    else
        mount --bind /dev "$fresh/dev"
    fi
    mounted+=("$fresh/$fs")
done
cp /etc/resolv.conf "$fresh/etc/resolv.conf" 2>/dev/null || true

root_env=(/usr/bin/env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
in_root() {
    chroot "$fresh" "${root_env[@]}" "$@"
}
# The program itself runs without a network (a namespace of its own): the
# window would otherwise send its first-run notice to the maker's host.
offline() {
    unshare --net chroot "$fresh" "${root_env[@]}" "$@"
}

mkdir -p "$fresh/check"
cp "$package" "$fresh/check/"
cp "$sample" "$fresh/check/statement.pdf"
deb="/check/$(basename "$package")"

echo "== apt-get install $deb"
in_root apt-get update -qq
in_root apt-get install -y -q --no-install-recommends "$deb" >"$work/install.log" 2>&1 \
    || { tail -n 40 "$work/install.log" >&2; exit 1; }
echo "   $(grep -c '^Setting up' "$work/install.log") packages set up, brisvel among them: " \
    "$(grep -c '^Setting up brisvel ' "$work/install.log")"

failures=0
check() {
    local what="$1"
    shift
    if "$@"; then
        echo "ok    $what"
    else
        echo "FAIL  $what"
        failures=$((failures + 1))
    fi
}

version="$(offline brisvel --version 2>&1 || true)"
echo "   brisvel --version: $version"
check "--version answers with the package's version" \
    test "$version" = "Brisvel $(dpkg-deb --field "$package" Version)"

offline brisvel /check/statement.pdf /check/statement.ofx >"$work/convert.log" 2>&1 || true
cat "$work/convert.log"
check "the sample statement converts" test -s "$fresh/check/statement.ofx"
if [ -s "$fresh/check/statement.ofx" ]; then
    records="$(grep -c '<STMTTRN>' "$fresh/check/statement.ofx" || true)"
    echo "   $records transactions in the OFX file"
    check "the OFX file holds transactions" test "$records" -gt 0
    check "the OFX file ends its document" grep -q '</OFX>' "$fresh/check/statement.ofx"
fi

# The window comes up with the statement and stays until the timeout ends
# it; Qt's offscreen platform stands in for a display.
status=0
offline env QT_QPA_PLATFORM=offscreen timeout 15 brisvel /check/statement.pdf \
    >"$work/window.log" 2>&1 || status=$?
check "the window starts with the statement (exit $status, 124 = still running)" test "$status" -eq 124
check "Qt's X11 platform plugin is installed" \
    test -n "$(find "$fresh/usr/lib" -name libqxcb.so -print -quit)"

check "the menu entry is installed" \
    test -n "$(ls "$fresh"/usr/share/applications/*risvel*.desktop 2>/dev/null)"
check "the icon is installed" test -f "$fresh/usr/share/icons/hicolor/scalable/apps/brisvel.svg"

echo "== Installed packages of the fresh root: $(in_root dpkg-query -W -f='.\n' | wc -l)"
if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The package installs and works on a fresh Debian bookworm root."
