#!/usr/bin/env bash
# Longer fuzzing of the pedigree file reader (libFuzzer, clang, AddressSanitizer and UBSan).
#
#   bash scripts/fuzz.sh [seconds per worker, default 600] [workers, default 4]
#
# Builds pedigree_file_fuzz in build/fuzz, fuzzes a copy of pedigree/fuzz/corpus, and then
# merges the inputs that reach new code back into pedigree/fuzz/corpus. An input that crashes
# or times out is kept in pedigree/fuzz/crashes/: mend the fault and commit the input, so that
# the ordinary tests (fuzz_corpus_tests) replay it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
workers="${2:-4}"
command -v clang++ >/dev/null || { echo "clang++ is needed (Debian/Ubuntu: apt-get install clang)"; exit 1; }
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTOVALIN_FUZZ=ON -DTOVALIN_TESTS=OFF >/dev/null
cmake --build build/fuzz --target pedigree_file_fuzz -j "$workers"
fuzzer="$PWD/build/fuzz/pedigree/fuzz/pedigree_file_fuzz"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp pedigree/fuzz/corpus/* "$work/corpus/"
mkdir -p pedigree/fuzz/crashes
# UBSan reports count as crashes.
(cd "$work" && UBSAN_OPTIONS=halt_on_error=1 "$fuzzer" -jobs="$workers" -workers="$workers" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$OLDPWD/pedigree/fuzz/crashes/" corpus >/dev/null 2>&1) || true
grep -h "^Done\|ERROR" "$work"/fuzz-*.log 2>/dev/null || true
"$fuzzer" -merge=1 pedigree/fuzz/corpus "$work/corpus" 2>&1 | grep "MERGE-OUTER: .*new files" || true
found="$(ls pedigree/fuzz/crashes | wc -l)"
echo "corpus: $(ls pedigree/fuzz/corpus | wc -l) files; crash inputs: $found"
[ "$found" -eq 0 ] || { echo "see pedigree/fuzz/crashes/"; exit 1; }
rmdir pedigree/fuzz/crashes 2>/dev/null || true
