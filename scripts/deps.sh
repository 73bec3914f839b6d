#!/usr/bin/env bash
# Installs the Debian packages Brisvel needs to build, run and test,
# skipping those already installed. Run as root (or with sudo available).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    libmupdf-dev libmujs-dev libgumbo-dev libopenjp2-7-dev libjbig2dec0-dev
    libjpeg-dev libharfbuzz-dev libfreetype-dev libbrotli-dev libpng-dev
    libminizip-dev zlib1g-dev libssl-dev libcsv-dev
    libtesseract-dev libleptonica-dev tesseract-ocr tesseract-ocr-osd tesseract-ocr-eng
    tesseract-ocr-deu tesseract-ocr-spa tesseract-ocr-fra tesseract-ocr-ita tesseract-ocr-pol
    tesseract-ocr-por tesseract-ocr-rus tesseract-ocr-ukr tesseract-ocr-nld
    libgtest-dev libgmock-dev
    ofx python3-ofxparse xvfb xauth
    desktop-file-utils appstream librsvg2-bin file
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
