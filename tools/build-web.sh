#!/usr/bin/env bash
# Builds the browser version into a static site: the page, its script and
# WebAssembly module, the banner, the icons, the manifest and the service
# worker. Any static web server serves the folder, e.g.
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

mkdir -p "$site"
site=$(cd "$site" && pwd)
cmake --preset web -S "$root" -B "$build" -DSTELVARO_WEB_SITE="$site" -DSTELVARO_TESTS="${STELVARO_TESTS:-ON}" \
  -DSTELVARO_WERROR="${STELVARO_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)"

mkdir -p "$site/icons"
cp "$build/web/stelvaro.js" "$build/web/stelvaro.wasm" "$root/web/manifest.webmanifest" "$root/resources/banner.jpg" \
  "$site/"
# The page and its style sheet with the window in them, shown before the
# program has loaded; beside the build, the controls' places for the page's
# layout test.
node "$build/web/stelvaro-make-page.js" "$root/web/index.html" "$root/web/stelvaro.css" \
  "$site/index.html" "$site/stelvaro.css" "$build/web/window-places.json"
icons=$root/resources/icons/hicolor
cp "$icons/scalable/apps/org.stelvaro.Stelvaro.svg" "$site/icons/stelvaro.svg"
for size in 32 48 128; do
  cp "$icons/${size}x${size}/apps/org.stelvaro.Stelvaro.png" "$site/icons/stelvaro-$size.png"
done

# The service worker lists every file and names its cache by their hash.
files=(./ index.html stelvaro.js stelvaro.wasm stelvaro.css manifest.webmanifest banner.jpg
  icons/stelvaro.svg icons/stelvaro-32.png icons/stelvaro-48.png icons/stelvaro-128.png)
hash=$(cd "$site" && cat "${files[@]:1}" | sha256sum | cut -c1-16)
list=$(printf "'%s', " "${files[@]}")
sed -e "s/@CONTENT_HASH@/$hash/" -e "s|@FILES@|${list%, }|" "$root/web/service-worker.js" >"$site/service-worker.js"
echo "site in $site (version $hash)"
