#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests need.
# Does nothing when they are all present; uses sudo only when not root.
#   install-deps.sh          what make run and make test need
#   install-deps.sh --fuzz   also clang with libFuzzer and the sanitizer runtimes (make fuzz)
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-svg-dev libgl-dev libxcb-randr0-dev
  libxcb-damage0-dev
  qt6-qpa-plugins libqt6svg6 qt6-image-formats-plugins
  fonts-liberation fonts-comic-neue fonts-dejavu-core
  xvfb xdotool imagemagick x11-utils x11-xserver-utils openbox
  xdg-utils qt6-translations-l10n
  pulseaudio pulseaudio-utils sox
  cups-daemon cups-client poppler-utils
  desktop-file-utils appstream dpkg-dev
)
# Debian 12's clang is version 14: its libFuzzer and sanitizer runtimes, and the symbolizer that
# turns their reports into file names and lines.
FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm-14)
[ "${1:-}" = "--fuzz" ] && PACKAGES+=("${FUZZ_PACKAGES[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq -o=Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"
