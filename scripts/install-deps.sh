#!/usr/bin/env bash
# Installs the Debian packages Lorvane builds, runs and tests with.
set -euo pipefail
packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-webengine-dev qt6-webengine-dev-tools libqt6webenginewidgets6
  libcurl4-openssl-dev python3-pyftpdlib
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  w3c-sgml-lib libxml-compile-perl
  fontconfig fonts-dejavu-core fonts-liberation poppler-utils xvfb nodejs
  libqscintilla2-qt6-dev
  # The sanitized build and the fuzz targets; llvm names the lines in their stacks.
  clang-14 clang libclang-rt-14-dev llvm
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get -o DPkg::Lock::Timeout=300 update -q
  $SUDO apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${missing[@]}"
fi
