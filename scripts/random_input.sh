#!/usr/bin/env bash
# A longer random-input run than the test suite's: the same test with more actions per seed.
#
#   bash scripts/random_input.sh [actions per seed, default 25000] [first seed, default 101]
#                                [seeds, default 4]
#
# Needs the test build of scripts/test.sh (build/test). Runs the seeds four at a time; a failure
# prints its seed, the actions since start-up and the command that replays them.
set -euo pipefail
cd "$(dirname "$0")/../build/test"
actions="${1:-25000}"
first="${2:-101}"
seeds="${3:-4}"
binary=tests/robust/robust_tests
[ -x "$binary" ] || { echo "build the tests first: bash scripts/test.sh"; exit 1; }
start=$(date +%s)
failed=
seq "$first" $((first + seeds - 1)) | xargs -P 4 -I{} sh -c \
  "QT_QPA_PLATFORM=offscreen TOVALIN_ROBUST_ACTIONS=$actions TOVALIN_ROBUST_SEED_BASE=\$(({} - 1)) \
   $binary --gtest_filter='Seeds/*/0' > random_input_{}.log 2>&1 \
   && grep -h '^seed' random_input_{}.log || { grep -h -A3 '^random-input run failed' random_input_{}.log; \
   echo 'seed {} failed: build/test/random_input_{}.log'; exit 1; }" || failed=1
echo "$((seeds * actions)) actions over $seeds seeds in $(( ($(date +%s) - start + 59) / 60 )) minutes"
[ -z "${failed:-}" ]
