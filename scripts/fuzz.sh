#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (AddressSanitizer and UBSan) and runs each for SECONDS
# (default 60). New inputs go to build-fuzz/corpus/TARGET, seeded from fuzz/corpus/TARGET. Stops at the first
# crash, hang (over 5 s) or out-of-memory (over 2 GB) and prints the reproducer's path.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
missing=()
for p in clang libclang-rt-14-dev cmake; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DKESTRILA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(numtext cp932 data_file table charts batch_args summary detailed_table shared_classes
    analysis_charts paired data_table)
for t in "${targets[@]}"; do
    corpus="$build/corpus/$t"
    artifacts="$build/artifacts/$t/"
    mkdir -p "$corpus" "$artifacts"
    echo "== $t: ${seconds} s"
    if ! "$build/fuzz/fuzz_$t" "$corpus" "fuzz/corpus/$t" -max_total_time="$seconds" -timeout=5 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts" 2>"$build/$t.log"; then
        tail -30 "$build/$t.log"
        echo "fuzz_$t failed; reproducer: $(ls -t "$artifacts" | head -1 | sed "s|^|$artifacts|")"
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^#[0-9]+ *DONE' "$build/$t.log" | tail -2
done
