#!/usr/bin/env bash
# The Windows build, from Debian: libjpeg-turbo for MinGW-w64 when it is not
# built yet, the programs (the native window Stelvaro.exe and
# stelvaro-calc.exe) and their tests (cross-built with
# cmake/x86_64-w64-mingw32.cmake), a portable .zip and an installer.
# Usage: build-windows.sh DIR
#   DIR/build              the CMake build folder (ctest --test-dir DIR/build
#                          runs the tests under Wine)
#   DIR/stelvaro-VERSION-windows-x64.zip
#   DIR/stelvaro-VERSION-windows-x64-setup.exe
# libjpeg-turbo is kept in STELVARO_WINDOWS_DEPS (default: build-windows-deps
# in the source folder) and built only once. The CMake preset is windows;
# STELVARO_TESTS=OFF leaves the tests out. The same commit gives the same
# bytes: every time stamp in the archive and the installer is the commit's.
set -euo pipefail
out=${1:?usage: build-windows.sh DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/helpers.sh
source "$root/tools/helpers.sh"
mkdir -p "$out"
out=$(cd "$out" && pwd)
deps=${STELVARO_WINDOWS_DEPS:-$root/build-windows-deps}
jobs=${STELVARO_JOBS:-$(nproc)}

jpeg=$deps/libjpeg-turbo
STELVARO_JOBS=$jobs "$root/tools/build-libjpeg-turbo-windows.sh" "$jpeg"

cmake --preset windows -S "$root" -B "$out/build" -DSTELVARO_TESTS="${STELVARO_TESTS:-ON}" \
  -DSTELVARO_WERROR="${STELVARO_WERROR:-OFF}" -DJPEG_INCLUDE_DIR="$jpeg/include" \
  -DJPEG_LIBRARY="$jpeg/lib/libjpeg.a" >/dev/null
cmake --build "$out/build" -j "$jobs"
version=$(stelvaro_cmake_cache "$out/build" CMAKE_PROJECT_VERSION)
# The time strip writes into the programs' headers and every file's in the
# packages: the last commit's (outside a git checkout, now: a zip holds no
# date before 1980).
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(stelvaro_source_date_epoch "$root" "$(date +%s)")}
export SOURCE_DATE_EPOCH

# What both packages hold, the texts with Windows line ends for Notepad.
stage=$out/stage
rm -rf "$stage"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/Stelvaro.exe" "$out/build/win32/Stelvaro.exe"
x86_64-w64-mingw32-strip -o "$stage/stelvaro-calc.exe" "$out/build/cli/stelvaro-calc.exe"
sed -e 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$root/resources/windows/README.txt" >"$stage/README.txt"
cp "$root/resources/icons/stelvaro.ico" "$stage/stelvaro.ico"

# The programs must stand alone: nothing but the system's own DLLs.
for program in Stelvaro.exe stelvaro-calc.exe; do
  imports=$(x86_64-w64-mingw32-objdump -p "$stage/$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  for dll in $imports; do
    case "$dll" in
      kernel32.dll | msvcrt.dll | user32.dll | gdi32.dll | advapi32.dll | shell32.dll | comctl32.dll) ;;
      *)
        echo "build-windows: $program needs $dll, which Windows does not have" >&2
        exit 1
        ;;
    esac
  done
done

name=stelvaro-$version-windows-x64
zip=$out/$name.zip
setup=$out/$name-setup.exe
rm -f "$zip" "$setup"
# The same time on every file (the installer keeps each file's too), the
# same permissions and the same order, so that the same sources give the same
# archive and installer.
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
chmod 644 "$stage"/*
chmod 755 "$stage"/*.exe
# One folder in the archive.
mkdir -p "$out/zip/Stelvaro"
rm -f "$out/zip/Stelvaro/"*
cp -p "$stage/Stelvaro.exe" "$stage/stelvaro-calc.exe" "$stage/LICENSE.txt" "$stage/README.txt" "$out/zip/Stelvaro/"
chmod 755 "$out/zip/Stelvaro"
touch -d "@$SOURCE_DATE_EPOCH" "$out/zip/Stelvaro"
(cd "$out/zip" && find Stelvaro | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip")

copyright=$(grep -m 1 '^Copyright ' "$root/LICENSE")
makensis -V2 -DVERSION="$version" -DCOPYRIGHT="$copyright" -DSTAGE="$stage" -DOUTFILE="$setup" \
  "$root/resources/windows/stelvaro.nsi"

echo "Windows programs: $out/build/win32/Stelvaro.exe $out/build/cli/stelvaro-calc.exe"
echo "Portable archive: $zip"
echo "Installer:        $setup"
