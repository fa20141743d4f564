#!/usr/bin/env bash
# Builds the browser edition into build-web/site/: the core (kestrila-core.mjs and its WebAssembly module,
# with Debian's emscripten) and the lesson page (web/page). The tables the core reads in WebAssembly come
# from this machine's native C library first.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KESTRILA_WEB_BUILD_DIR:-build-web}
# emscripten's optimiser needs Debian's acorn.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$build/generated" "$build/generators"
# Tables of the native C library's results (powl and log10l, iconv CP932), rewritten only when they change.
generate() { # NAME SOURCE...
    local name=$1
    shift
    c++ -std=c++20 -O2 -Wall -Wextra -Isrc -o "$build/generators/$name" "$@"
    "$build/generators/$name" > "$build/generated/$name.inc.new"
}
generate ExtendedTables web/generators/extended_tables.cpp
generate Cp932Tables web/generators/cp932_tables.cpp src/runtime/Cp932.cpp
for table in ExtendedTables Cp932Tables; do
    if cmp -s "$build/generated/$table.inc.new" "$build/generated/$table.inc"; then
        rm "$build/generated/$table.inc.new"
    else
        mv "$build/generated/$table.inc.new" "$build/generated/$table.inc"
    fi
done
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTRILA_GENERATED_DIR="$(cd "$build/generated" && pwd)" >/dev/null
cmake --build "$build" -j"$(nproc)"

# The lesson page: TypeScript checked and bundled with the tools of web/package-lock.json, the samples
# beside it. Nothing is fetched at run time: the site holds everything it needs.
site="$build/site"
if [ ! -d web/node_modules ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
fi
web/node_modules/.bin/tsc --noEmit -p web/page
# Blanks and redundant syntax go (schools copy the package onto many machines); names stay, so that an
# error's stack still reads.
web/node_modules/.bin/esbuild web/page/main.ts --bundle --format=esm --target=es2022 --minify-whitespace --minify-syntax \
    --external:./kestrila-core.mjs --outfile="$site/page.js" --log-level=warning
cp web/page/index.html web/page/style.css web/page/manifest.webmanifest "$site/"
mkdir -p "$site/examples" "$site/icons"
cp examples/*.dat examples/*.csv examples/*.prob "$site/examples/"
cp web/page/icons/*.png "$site/icons/"
# The service worker keeps every file of the site for offline use; its version follows their contents, so a
# deployment that changes any file is seen by the installed copies as an update.
files=$(cd "$site" && find . -type f ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$site" && sha256sum $files | sha256sum | cut -c1-16)
list=$(sed "s/.*/'&'/" <<<"$files" | paste -sd, | sed "s/,/, /g")
sed -e "s|@VERSION@|$version|" -e "s|'@FILES@'|$list|" web/page/sw.js >"$site/sw.js"
echo "The lesson page: $site/index.html (./scripts/run-web.sh serves it)"
