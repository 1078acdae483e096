#!/usr/bin/env bash
# Installs what Tovalin needs to build and test on Debian or Ubuntu, if it is missing.
set -euo pipefail

packages=(g++ cmake make qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev)
[ "${1:-}" = "--bench" ] && packages+=(libbenchmark-dev)

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "This set-up script knows Debian and Ubuntu only. Install by hand: a C++20 compiler," >&2
  echo "CMake 3.25 or newer, Qt 6 (Core, Gui, Widgets) and GoogleTest, then build with CMake." >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "Run as root or install sudo; missing: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
