#!/usr/bin/env bash
# Builds the browser edition and serves it on this machine only, for trying: ./scripts/run-web.sh [PORT]
# (8080 unless told). Open the address it prints in a browser. Installs what building it needs (emscripten,
# Node.js and npm come with the test tools).
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
bash scripts/install-deps.sh --tests
./scripts/build-web.sh
site=${KESTRILA_WEB_BUILD_DIR:-build-web}/site
echo "Kestrila in the browser: http://127.0.0.1:$port/"
# Modules and WebAssembly need their exact types, whatever this Python's table knows.
exec python3 -c '
import functools, http.server, sys
handler = http.server.SimpleHTTPRequestHandler
handler.extensions_map.update({".mjs": "text/javascript", ".js": "text/javascript", ".wasm": "application/wasm",
                               ".dat": "text/plain", ".prob": "text/plain",
                               ".webmanifest": "application/manifest+json"})
server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), functools.partial(handler, directory=sys.argv[2]))
server.serve_forever()' "$port" "$site"
