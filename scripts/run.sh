#!/usr/bin/env bash
# Installs what is missing, builds Tovalin and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOVALIN_TESTS=OFF >/dev/null
cmake --build build/release --target tovalin -j "$(nproc)"
exec ./build/release/tovalin
