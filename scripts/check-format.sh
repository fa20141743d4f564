#!/usr/bin/env bash
# Fails when a C++ file of the program, its tests, tools, benchmarks, fuzz targets or browser core is not
# laid out as .clang-format says, and names those files; `clang-format -i FILE` lays one out. Build folders
# and the test fixtures (inputs, not code) are left out. Debian 12's clang-format (14) is the reference:
# other versions lay out some constructs differently.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null || { echo "check-format: $clang_format not found" >&2; exit 2; }
mapfile -d '' files < <(find src tests tools bench fuzz web \( -name 'build*' -o -path tests/fixtures \) -prune \
    -o -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
status=0
report=$("$clang_format" --dry-run --Werror "${files[@]}" 2>&1) || status=$?
[ "$status" -eq 0 ] && { echo "${#files[@]} files formatted"; exit 0; }
# One line per place to change, "FILE:LINE:COLUMN: error: code should be clang-formatted ...": the files.
unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ -z "$unformatted" ]; then
    echo "$report" >&2 # clang-format failed for another reason
    exit 2
fi
sed 's/^/not formatted: /' <<<"$unformatted"
echo "$(wc -l <<<"$unformatted") of ${#files[@]} files not formatted"
exit 1
