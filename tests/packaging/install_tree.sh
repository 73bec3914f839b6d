#!/usr/bin/env bash
# `cmake --install` into a scratch prefix gives a tree a desktop can use: the
# menu entry starts the installed program with a file and claims PDFs, names
# an icon that is installed, the description launches that entry, the fixed-
# size icons are drawn at their sizes, and the installed program runs.
#   install_tree.sh BUILD_DIR VERSION
set -uo pipefail
build="$1"
version="$2"

if [ ! -x "$build/brisvel" ]; then
    echo "the program is not built"
    exit 77
fi
prefix="$(mktemp -d "${TMPDIR:-/tmp}/brisvel-install.XXXXXX")"
trap 'rm -rf "$prefix"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log"
    rm -f "$prefix.log"
    echo "FAIL: cmake --install"
    exit 1
fi
rm -f "$prefix.log"

[ -x "$prefix/bin/brisvel" ] || fail "bin/brisvel is missing or not executable"

desktops=("$prefix"/share/applications/*.desktop)
if [ "${#desktops[@]}" -ne 1 ] || [ ! -f "${desktops[0]}" ]; then
    fail "expected exactly one menu entry, found: ${desktops[*]}"
else
    desktop="${desktops[0]}"
    id="$(basename "$desktop" .desktop)"
    value() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }

    exec_line="$(value Exec)"
    program="${exec_line%% *}"
    [ -x "$prefix/bin/$program" ] || fail "Exec names '$program', which is not an installed program"
    [[ " $exec_line " =~ \ %[fFuU]\  ]] || fail "Exec '$exec_line' passes no file to the program"
    [[ ";$(value MimeType)" == *";application/pdf;"* ]] || fail "the entry does not claim application/pdf"

    icon="$(value Icon)"
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon '$icon' has no scalable icon"

    metainfo="$prefix/share/metainfo/$id.metainfo.xml"
    if [ ! -f "$metainfo" ]; then
        fail "no description named after the entry: $id.metainfo.xml"
    else
        grep -q "<id>$id</id>" "$metainfo" || fail "the description's id is not '$id'"
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
            || fail "the description does not launch $id.desktop"
    fi

    for png in "$prefix"/share/icons/hicolor/*x*/apps/"$icon".png; do
        [ -f "$png" ] || continue
        size="$(basename "$(dirname "$(dirname "$png")")")"
        # PNG header: width and height are the big-endian words at bytes 16 and 20.
        read -r width height < <(od -An -tu1 -j16 -N8 "$png" \
            | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
        [ "${width}x${height}" = "$size" ] || fail "$size icon is ${width}x${height}"
    done
fi

answer="$("$prefix/bin/brisvel" --version 2>&1)"
[ "$answer" = "Brisvel $version" ] || [[ "$answer" == "Brisvel $version-"* ]] \
    || fail "installed program answers --version with '$answer'"

if ((failures > 0)); then
    exit 1
fi
echo "installed tree is complete"
