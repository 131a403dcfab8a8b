#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks what it holds:
# files, links, dependencies, and that the launcher and metadata validate.
# Usage: package_test.sh BUILD_DIR
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@" >"$work/out" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
    sed 's/^/    /' "$work/out"
  fi
}

(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; echo "0 passed, 1 failed"; exit 1; }
deb=$(ls "$work"/pkg/stelvaro_*_amd64.deb)
dpkg-deb -x "$deb" "$work/root"
id=org.stelvaro.Stelvaro
root=$work/root

check "package name and version" test "$(dpkg-deb -f "$deb" Package Version | tr '\n' ' ')" = "Package: stelvaro Version: 3.0 "
for file in usr/libexec/stelvaro/Stelvaro usr/bin/stelvaro-calc usr/share/applications/$id.desktop \
            usr/share/metainfo/$id.metainfo.xml usr/share/man/man1/stelvaro-calc.1 \
            usr/share/icons/hicolor/32x32/apps/$id.png usr/share/icons/hicolor/48x48/apps/$id.png \
            usr/share/icons/hicolor/128x128/apps/$id.png usr/share/icons/hicolor/scalable/apps/$id.svg; do
  check "holds $file" test -s "$root/$file"
done
check "bin/stelvaro leads to the program" test "$(readlink -f "$root/usr/bin/stelvaro")" = "$(readlink -f "$root/usr/libexec/stelvaro/Stelvaro")"
check "the program keeps its capitalised name (its title comes from it)" test -x "$root/usr/libexec/stelvaro/Stelvaro"
check "binaries are stripped" sh -c "file -L '$root/usr/libexec/stelvaro/Stelvaro' | grep -q ', stripped'"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6gui6 libqt6widgets6 libqt6core6 libjpeg62-turbo libstdc++6 fonts-dejavu-extra; do
  check "depends on $needed" sh -c "echo '$depends' | tr ',' '\n' | grep -q '^ *$needed\\b'"
done

check "desktop entry validates" desktop-file-validate "$root/usr/share/applications/$id.desktop"
check "metainfo validates" appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
check "desktop entry starts the installed program" grep -qx 'Exec=stelvaro' "$root/usr/share/applications/$id.desktop"
check "desktop entry names the installed icon" grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop"
check "metainfo launches the desktop entry" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml"
check "metainfo id" grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml"
check "manual page renders" sh -c "man -l '$root/usr/share/man/man1/stelvaro-calc.1' | grep -q 'stelvaro-calc'"
check "packaged stelvaro-calc computes" sh -c "'$root/usr/bin/stelvaro-calc' --wrist 17 --weight 80 --life active --gain normally --goal lose --separator , | grep -qx 'Новая норма калорий  2525 ккал'"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
