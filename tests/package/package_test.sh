#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks what it holds:
# files, links, dependencies, documents, manual pages, shell completion, that
# the launcher and metadata validate and that lintian finds nothing to say;
# then installs it into a private root with dpkg, checks it there, removes
# and purges it, and checks that nothing is left.
# A cross build's package is checked the same way: its programs run under the
# emulator given, and dpkg installs it despite the foreign architecture.
# Usage: package_test.sh BUILD_DIR [ARCH EMULATOR...]
set -uo pipefail
build=$1
arch=${2:-$(dpkg --print-architecture)}
shift $(($# < 2 ? $# : 2))
emulator=("$@")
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
deb=$work/pkg/stelvaro_3.0_$arch.deb
[ -f "$deb" ] || { echo "no $deb among:"; ls "$work/pkg"; echo "0 passed, 1 failed"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
id=org.stelvaro.Stelvaro
root=$work/root

check "package name, version and architecture" \
  test "$(dpkg-deb -f "$deb" Package Version Architecture | tr '\n' ' ')" = "Package: stelvaro Version: 3.0 Architecture: $arch "
for file in usr/libexec/stelvaro/Stelvaro usr/bin/stelvaro-calc usr/share/applications/$id.desktop \
            usr/share/metainfo/$id.metainfo.xml usr/share/man/man1/stelvaro.1.gz usr/share/man/man1/stelvaro-calc.1.gz \
            usr/share/doc/stelvaro/copyright usr/share/doc/stelvaro/changelog.gz \
            usr/share/doc/stelvaro/examples/clients.tsv \
            usr/share/bash-completion/completions/stelvaro-calc \
            usr/share/icons/hicolor/32x32/apps/$id.png usr/share/icons/hicolor/48x48/apps/$id.png \
            usr/share/icons/hicolor/128x128/apps/$id.png usr/share/icons/hicolor/scalable/apps/$id.svg; do
  check "holds $file" test -s "$root/$file"
done
check "bin/stelvaro leads to the program" test "$(readlink -f "$root/usr/bin/stelvaro")" = "$(readlink -f "$root/usr/libexec/stelvaro/Stelvaro")"
check "the program keeps its capitalised name (its title comes from it)" test -x "$root/usr/libexec/stelvaro/Stelvaro"
check "binaries are stripped" sh -c "file -L '$root/usr/libexec/stelvaro/Stelvaro' | grep -q ', stripped'"
for binary in usr/libexec/stelvaro/Stelvaro usr/bin/stelvaro-calc; do
  check "$binary is bound now, with read-only relocations" \
    sh -c "readelf -d '$root/$binary' | grep -q 'BIND_NOW' && readelf -lW '$root/$binary' | grep -q GNU_RELRO"
done
check "the window uses the fortified C library functions" \
  sh -c "readelf -sW --dyn-syms '$root/usr/libexec/stelvaro/Stelvaro' | grep -q '__[a-z]*_chk@'"
# stelvaro-calc has no call the compiler can check (see its lintian override):
# its flags show that it was compiled for them all the same.
compiled_hardened() {  # the compile and link lines of stelvaro-calc in the build
  grep -A3 'stelvaro_calc_main.cpp.o:' "$build/build.ninja" | grep -q -- '-D_FORTIFY_SOURCE=2 .*-fstack-protector-strong' &&
    grep -A3 '^build cli/stelvaro-calc:' "$build/build.ninja" | grep -q -- '-Wl,-z,relro -Wl,-z,now'
}
check "the programs were compiled with dpkg-buildflags' hardening" compiled_hardened

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6gui6 libqt6widgets6 libqt6core6 libjpeg62-turbo libstdc++6 fonts-dejavu-extra; do
  check "depends on $needed" sh -c "echo '$depends' | tr ',' '\n' | grep -q '^ *$needed\\b'"
done
check "depends names each package once" \
  sh -c "echo '$depends' | tr ',' '\n' | awk '{ print \$1 }' | sort | uniq -d | { ! grep .; }"

check "lintian has nothing to say, info included" \
  sh -c "lintian --display-info --tag-display-limit 0 '$deb' 2>&1 | grep -v '^running with root privileges' | { ! grep .; }"

check "copyright is machine-readable and names one licence" \
  sh -c "head -1 '$root/usr/share/doc/stelvaro/copyright' | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
         grep -q '^License: Expat$' '$root/usr/share/doc/stelvaro/copyright'"
check "the changelog is Debian's, for this version" \
  sh -c "zcat '$root/usr/share/doc/stelvaro/changelog.gz' | dpkg-parsechangelog -l- -S Version | grep -qx 3.0"

desktop=$root/usr/share/applications/$id.desktop
check "desktop entry validates" desktop-file-validate "$desktop"
check "metainfo validates" appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
check "desktop entry starts the installed program" grep -qx 'Exec=stelvaro' "$desktop"
check "desktop entry names the installed icon" grep -qx "Icon=$id" "$desktop"
check "desktop entry names the window's class" grep -qx "StartupWMClass=Stelvaro" "$desktop"
check "metainfo launches the desktop entry" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml"
check "metainfo id" grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml"
check "metainfo states the package's licence" grep -q "<project_license>MIT</project_license>" "$root/usr/share/metainfo/$id.metainfo.xml"

manual() { MANWIDTH=100 man -l "$1" 2>&1 | col -b; }
check "stelvaro(1) covers options, environment and files" \
  sh -c "$(declare -f manual); manual '$root/usr/share/man/man1/stelvaro.1.gz' > '$work/stelvaro.txt' &&
         grep -q 'takes no options' '$work/stelvaro.txt' && grep -q 'LC_NUMERIC' '$work/stelvaro.txt' &&
         grep -q 'QT_QPA_PLATFORM' '$work/stelvaro.txt' && grep -q '^FILES' '$work/stelvaro.txt'"
for option in --version --help --batch --numbers --header --separator -- --wrist=17; do
  check "stelvaro-calc(1) covers $option" \
    sh -c "$(declare -f manual); manual '$root/usr/share/man/man1/stelvaro-calc.1.gz' | grep -qe '$option'"
done

calc=("${emulator[@]}" "$root/usr/bin/stelvaro-calc")
check "packaged stelvaro-calc computes" sh -c "${calc[*]} --wrist 17 --weight 80 --life active --gain normally --goal lose --separator , | grep -qx 'Новая норма калорий  2525 ккал'"
check "packaged stelvaro-calc names its version" test "$("${calc[@]}" --version)" = "stelvaro-calc 3.0"

# Completion as bash-completion loads it on demand: found by the command's
# name in the data directory the package installs into.
completes() {  # completes WORDS... -> the candidates for the last word
  XDG_DATA_DIRS=$root/usr/share bash 2>/dev/null -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion stelvaro-calc || exit 1
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _stelvaro_calc stelvaro-calc "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' completes "$@"
}
check "bash completes the options" test "$(completes stelvaro-calc --n)" = "--numbers "
check "bash completes a choice after its option" test "$(completes stelvaro-calc --life a)" = "active athlete "
check "bash completes a choice after option=" test "$(completes stelvaro-calc --goal=lose)" = "lose lose-fast "
check "bash completes long options with their =" test "$(completes stelvaro-calc --wr)" = "--wrist= "

# Installed for real by dpkg, into a root of our own.
inst=$work/inst
mkdir -p "$inst/var/lib/dpkg/info" "$inst/var/lib/dpkg/updates"
touch "$inst/var/lib/dpkg/status"
foreign=""
[ "$arch" = "$(dpkg --print-architecture)" ] || foreign=--force-architecture
dpkg_() { dpkg --root="$inst" --force-not-root --force-depends $foreign --log=/dev/null "$@"; }
check "dpkg installs the package" dpkg_ -i "$deb"
check "dpkg records it as installed" sh -c "$(declare -f dpkg_); inst='$inst'; dpkg_ -s stelvaro | grep -qx 'Status: install ok installed'"
check "every file dpkg lists is in place" sh -c "$(declare -f dpkg_); inst='$inst'
  dpkg_ -L stelvaro | while read -r path; do [ -e \"$inst\$path\" ] || { echo \"missing \$path\"; exit 1; }; done"
check "the installed program computes" \
  sh -c "printf '17\\t80\\t1,2\\t17\\t-497\\n' | ${emulator[*]} '$inst/usr/bin/stelvaro-calc' --batch --numbers --separator , | grep -q '^17	110,5	'"
check "the manual page's batch example runs on the installed example file" \
  sh -c "${emulator[*]} '$inst/usr/bin/stelvaro-calc' --batch --numbers --header --separator , \
           '$inst/usr/share/doc/stelvaro/examples/clients.tsv' | sed -n 3p | grep -q '^18	117	'"
check "man finds both pages where they were installed" \
  sh -c "man -M '$inst/usr/share/man' -w stelvaro && man -M '$inst/usr/share/man' -w stelvaro-calc"
check "dpkg removes and purges the package" dpkg_ -P stelvaro
check "nothing of the package is left" sh -c "! find '$inst/usr' -not -type d | grep ."
check "dpkg no longer knows it" sh -c "$(declare -f dpkg_); inst='$inst'; ! dpkg_ -s stelvaro"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
