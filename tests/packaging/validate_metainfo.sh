#!/usr/bin/env bash
# The software-centre description passes AppStream's validator, without
# reaching the network for the addresses it names.
set -uo pipefail
file="$1"
if ! command -v appstreamcli >/dev/null; then
    echo "appstreamcli is not installed"
    exit 77
fi
appstreamcli validate --no-net --pedantic --explain "$file"
