#!/usr/bin/env bash
# Builds the browser version into a static site: the page, its script and
# WebAssembly module, the style sheet, the banner, the icons, the manifest and
# the service worker, each text file beside its gzip and brotli copies.
# web/nginx/stelvaro.conf serves the folder (README: "In the browser"); any
# static web server shows it too, e.g.
#   python3 -m http.server -b 127.0.0.1 -d SITE_DIR 8000
# (build-web/site, say, which git ignores with the build folder)
# Also builds stelvaro-calc for node (BUILD_DIR/cli/stelvaro-calc.js) and
# the page's tests (ctest --test-dir BUILD_DIR; CMake preset web).
# Usage: build-web.sh SITE_DIR [BUILD_DIR]   (needs: install-deps.sh web)
set -euo pipefail
site=${1:?usage: build-web.sh SITE_DIR [BUILD_DIR]}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build-web}
# Debian's emcc finds its JavaScript modules (acorn) only here when the
# machine's node is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Closure Compiler from npm minifies the script: installed here, as
# web/package-lock.json pins it, when a fresh checkout has none yet.
# shellcheck source=tools/helpers.sh
source "$root/tools/helpers.sh"
stelvaro_npm_ci "$root/web"
closure=$root/web/node_modules/.bin/google-closure-compiler
mkdir -p "$site"
site=$(cd "$site" && pwd)
cmake --preset web -S "$root" -B "$build" -DSTELVARO_WEB_SITE="$site" -DSTELVARO_TESTS="${STELVARO_TESTS:-ON}" \
  -DSTELVARO_WERROR="${STELVARO_WERROR:-OFF}" -DSTELVARO_CLOSURE_COMPILER="$closure" >/dev/null
cmake --build "$build" -j "$(nproc)"

# What an earlier build left, under names of their versions.
rm -rf "$site/icons" "$site"/stelvaro.* "$site"/banner.* "$site"/index.html* "$site"/manifest.webmanifest* \
  "$site"/service-worker.js*
mkdir -p "$site/icons"
# The page and its style sheet with the window in them, shown before the
# program has loaded; beside the build, the controls' places for the page's
# layout test.
node "$build/web/stelvaro-make-page.js" "$root/web/index.html" "$root/web/stelvaro.css" \
  "$site/index.html" "$build/web/stelvaro.css" "$build/web/window-places.json"
cp "$root/web/manifest.webmanifest" "$site/"
icons=$root/resources/icons
cp "$icons/hicolor/scalable/apps/org.stelvaro.Stelvaro.svg" "$site/icons/stelvaro.svg"
cp "$icons/web/"*.png "$site/icons/"

# The script, module, style sheet and banner carry their contents' hash in
# their names, so that a server may let browsers keep them for good: a new
# version has new names, named by a new page. The module first, as the script
# names it.
hashed() {
  local hash
  hash=$(sha256sum "$1" | cut -c1-12)
  local name=${2%.*}.$hash.${2##*.}
  cp "$1" "$site/$name"
  echo "$name"
}
wasm=$(hashed "$build/web/stelvaro.wasm" stelvaro.wasm)
sed "s/\bstelvaro\.wasm\b/$wasm/g" "$build/web/stelvaro.js" >"$build/web/stelvaro.named.js"
grep -q "$wasm" "$build/web/stelvaro.named.js" || { echo "build-web.sh: the script names no module" >&2; exit 1; }
script=$(hashed "$build/web/stelvaro.named.js" stelvaro.js)
style=$(hashed "$build/web/stelvaro.css" stelvaro.css)
banner=$(hashed "$root/resources/banner-2x.webp" banner.webp)
for name in stelvaro.wasm stelvaro.js stelvaro.css banner.webp; do
  grep -q "\"$name\"" "$site/index.html" || { echo "build-web.sh: the page does not name $name" >&2; exit 1; }
done
sed -i -e "s/\"stelvaro\.wasm\"/\"$wasm\"/" -e "s/\"stelvaro\.js\"/\"$script\"/" \
  -e "s/\"stelvaro\.css\"/\"$style\"/" -e "s/\"banner\.webp\"/\"$banner\"/" "$site/index.html"

# The service worker lists every file (the page as its folder) and names its
# cache by their hash.
files=("$script" "$wasm" "$style" manifest.webmanifest "$banner" icons/stelvaro.svg)
for icon in "$site/icons/"*.png; do files+=("icons/${icon##*/}"); done
hash=$(cd "$site" && cat index.html "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf "'%s', " ./ "${files[@]}")
sed -e "s/@CONTENT_HASH@/$hash/" -e "s|@FILES@|${list%, }|" "$root/web/service-worker.js" >"$site/service-worker.js"

# Compressed once here, not by the server at every request: the best levels,
# without names or times, so a build gives the same bytes.
find "$site" -type f \( -name '*.html' -o -name '*.js' -o -name '*.wasm' -o -name '*.css' -o -name '*.svg' \
  -o -name '*.webmanifest' \) | sort | while read -r file; do
  gzip -9 -n -k -f "$file"
  brotli -q 11 -k -f "$file"
done
echo "site in $site (version $hash)"
