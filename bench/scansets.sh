#!/usr/bin/env bash
# How well scans read: makes sets of scanned statements that nothing was
# tuned on and scores a build on them. Each set is the 17 sample layouts
# of the shared statement tools with other transactions (the samples'
# seeds, each times 1000 plus the set's seed), every file scanned with
# settings of its own: 200 or 300 dpi, skew up to 1.5 degrees, blur, JPEG
# quality 35 to 75, dust, and about one file in four with a photographed
# page. The same seed gives the same set.
#
#   bash bench/scansets.sh                      build/brisvel on seeds 8 to 13
#   bash bench/scansets.sh BINARY 14 15         another build, other seeds
#
# Needs the shared workspace beside the repository (BRISVEL_SHARED, by
# default ../shared), python3-reportlab, python3-cairo, python3-pil,
# python3-ofxparse, mupdf-tools and ofx. Sets are kept in
# BRISVEL_SCANSETS (default /tmp/brisvel-scansets) and made only once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shared="${BRISVEL_SHARED:-$root/../shared}"
sets="${BRISVEL_SCANSETS:-/tmp/brisvel-scansets}"
binary="$(realpath "${1:-$root/build/brisvel}")"
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(8 9 10 11 12 13)
tools="$shared/tools/statements"

make_set() {
    local seed="$1" dir="$sets/seed$1"
    [ -f "$dir/.done" ] && return
    rm -rf "$dir" "$dir-source"
    mkdir -p "$dir"
    local variants="$dir-variants.py"
    {
        echo "import sys; sys.path.insert(0, '$tools')"
        sed -E "s/random\.Random\(([0-9]+)\)/random.Random(\1*1000+$seed)/" "$tools/shared_set.py"
    } >"$variants"
    /usr/bin/python3 "$tools/make.py" "$dir-source" "$variants" >/dev/null
    /usr/bin/python3 - "$seed" "$dir-source" "$dir" "$tools/scan.py" <<'EOF'
import glob, os, random, subprocess, sys
seed, source, out, scan = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
rng = random.Random(seed * 7919)
for i, pdf in enumerate(sorted(glob.glob(os.path.join(source, "*.pdf")))):
    args = ["--dpi", str(rng.choice([200, 300, 300])),
            "--skew=%.2f,%.2f" % (rng.uniform(-1.5, 1.5), rng.uniform(-1.5, 1.5)),
            "--blur", "%.2f" % rng.uniform(0.3, 1.1), "--jpeg", str(rng.choice([35, 50, 60, 75])),
            "--dust", str(rng.choice([150, 250, 400])), "--seed", str(seed * 100 + i)]
    if rng.random() < 0.25:
        args += ["--photo", "1"]
    subprocess.run(["/usr/bin/python3", scan, pdf, os.path.join(out, os.path.basename(pdf))] + args,
                   check=True, stdout=subprocess.DEVNULL)
EOF
    touch "$dir/.done"
}

for seed in "${seeds[@]}"; do
    make_set "$seed"
    printf 'seed %s: ' "$seed"
    /usr/bin/python3 "$shared/tools/score.py" "$binary" "$sets/seed$seed" | tail -n 1 || true
done
