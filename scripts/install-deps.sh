#!/usr/bin/env bash
# Installs the Debian packages that building and running need, and with --tests also what the tests need;
# does nothing when they are there.
set -euo pipefail
pkgs=(build-essential cmake pkg-config qt6-base-dev qt6-svg-dev libgl-dev qt6-qpa-plugins fonts-ipafont-gothic
      qt6-translations-l10n)
if [ "${1:-}" = "--tests" ]; then
    pkgs+=(libgtest-dev libgmock-dev xvfb xauth xclip xdotool poppler-utils imagemagick openbox x11-utils
           dbus-daemon dbus-bin at-spi2-core python3-pyatspi desktop-file-utils appstream dpkg-dev file
           ibus ibus-anthy emscripten nodejs clang-format chromium lintian)
    # The lesson page's tools come from npm; Debian's nodejs has it as a package of its own.
    command -v npm >/dev/null || pkgs+=(npm)
fi
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
