#!/usr/bin/env bash
# Installs what is missing, builds Tovalin with the sanitizers and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTOVALIN_SANITIZE=ON -DTOVALIN_TESTS=ON >/dev/null
cmake --build build/test -j "$(nproc)"
cd build/test
ctest --output-on-failure --timeout 120 -j "$(nproc)"
