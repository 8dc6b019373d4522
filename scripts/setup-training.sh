#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on top of scripts/setup.sh, what training the digit model needs (PyTorch, and the
# font packages that it and the measure on pages of faces it never learnt from draw with). Safe
# to run again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  python3-torch
  # trained on
  fonts-freefont-ttf fonts-urw-base35 fonts-crosextra-carlito fonts-crosextra-caladea fonts-texgyre
  fonts-noto-core fonts-noto-mono fonts-roboto fonts-roboto-slab fonts-open-sans fonts-lato
  fonts-cantarell fonts-inter fonts-hack fonts-comfortaa fonts-oxygen fonts-firacode
  fonts-comic-neue fonts-croscore fonts-linuxlibertine fonts-ebgaramond fonts-quicksand
  fonts-sil-andika fonts-jetbrains-mono fonts-cabin fonts-humor-sans fonts-league-spartan
  fonts-bebas-neue fonts-yanone-kaffeesatz fonts-paratype fonts-courier-prime fonts-tuffy
  fonts-oldstandard fonts-sil-charis fonts-averia-gwf fonts-opendyslexic
  # never trained on: the held-out pages
  fonts-vollkorn fonts-gfs-didot fonts-adf-baskervald fonts-goudybookletter fonts-century-catalogue
  fonts-b612 fonts-go fonts-adf-gillius fonts-play fonts-mononoki fonts-anonymous-pro
  fonts-inconsolata fonts-fantasque-sans fonts-averia-sans-gwf
)

exec bash "$root/scripts/setup.sh" "${packages[@]}"
