#!/usr/bin/env bash
# Installs what building and testing need and is not there yet: Debian packages through apt-get
# (with sudo when not root) and the document's npm packages from the lockfile. Quiet when all is present.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)

debian_packages=(
  build-essential cmake pkg-config clang-format clang-tidy
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev nlohmann-json3-dev libgtest-dev
  xvfb xauth xdotool x11-utils imagemagick dbus-daemon dbus-x11 procps
  chromium gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  hunspell-en-us hunspell-sl desktop-file-utils sox libimage-exiftool-perl
  pulseaudio gstreamer1.0-pulseaudio python3-gi gir1.2-atspi-2.0 at-spi2-core
  nodejs npm
)

missing=()
for pkg in "${debian_packages[@]}"; do
  # nodejs/npm may come from elsewhere (a machine image's own Node); a working binary is enough.
  case "$pkg" in
    nodejs) command -v node >/dev/null 2>&1 && continue ;;
    npm) command -v npm >/dev/null 2>&1 && continue ;;
  esac
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$pkg")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q </dev/null
  "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}" </dev/null
fi

web="$here/web"
if [ ! -d "$web/node_modules" ] || [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
  echo "Installing npm packages from the lockfile"
  (cd "$web" && npm ci --no-audit --no-fund </dev/null)
fi
