#!/usr/bin/env bash
# The installer under Wine, in a prefix of its own, as a user would run it
# silently: it installs for the current user (program folder, Start-menu
# entries, uninstall key in HKCU), the installed stelvaro-calc.exe computes what
# the built one does, the installed window program is the built one, and the
# uninstaller removes everything it installed. With VERSION_PROBE
# (tests/win32/version_probe.exe), the installer's own version resource too.
# Usage: installer_test.sh SETUP.exe BUILT_STELVARO_CALC.exe [BUILT_STELVARO.exe [VERSION_PROBE.exe]]
set -euo pipefail
setup=$(realpath "$1")
built=$(realpath "$2")
built_window=${3:+$(realpath "$3")}
version_probe=${4:+$(realpath "$4")}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/wine-prefix.sh
source "$here/../../tools/wine-prefix.sh"

wine_prefix_start
trap wine_prefix_stop EXIT

status=0
fail() {
  echo "installer: $*" >&2
  status=1
}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Stelvaro'
# A Windows path of the prefix, as a Linux path.
unix_path() { wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }
# Waits for every program in the prefix to end (the uninstaller runs on as a
# copy of itself after the one started returns): the server ends 3 s after the
# last one.
wait_for_prefix() { wineserver -w; }

local_appdata=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
appdata=$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
install_dir=$(unix_path "$local_appdata\\Programs\\Stelvaro")
shortcut=$(unix_path "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Stelvaro command line.lnk")
window_shortcut=$(unix_path "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Stelvaro.lnk")
wait_for_prefix

# What Windows shows in the installer's properties, before it is run.
if [ -n "$version_probe" ]; then
  version=$(basename "$setup" | sed -n 's/^stelvaro-\(.*\)-windows-x64-setup\.exe$/\1/p')
  "$here/../win32/version_resource_test.sh" "$version_probe" wine "$setup" "Version=$version.0.0" \
    CompanyName=Stelvaro "FileDescription=Stelvaro installer" "FileVersion=$version" InternalName=stelvaro-setup \
    "LegalCopyright=$(grep -m 1 '^Copyright ' "$here/../../LICENSE")" "OriginalFilename=$(basename "$setup")" \
    ProductName=Stelvaro "ProductVersion=$version" || status=1
fi

wine "$setup" /S
wait_for_prefix
for file in Stelvaro.exe stelvaro-calc.exe LICENSE.txt README.txt stelvaro.ico Uninstall.exe; do
  [ -f "$install_dir/$file" ] || fail "not installed: $file"
done
[ -f "$shortcut" ] || fail "no Start-menu entry for the command line"
[ -f "$window_shortcut" ] || fail "no Start-menu entry for the window"
# The window itself runs end to end elsewhere; here, that it is the one built
# (stripped: the sections that hold code and resources).
if [ -n "$built_window" ]; then
  for section in .text .rsrc; do
    cmp -s <(x86_64-w64-mingw32-objcopy -O binary --only-section="$section" "$built_window" /dev/stdout) \
      <(x86_64-w64-mingw32-objcopy -O binary --only-section="$section" "$install_dir/Stelvaro.exe" /dev/stdout) ||
      fail "the installed Stelvaro.exe differs from the built one in $section"
  done
fi
uninstaller=$(wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
[ "$uninstaller" = "\"$local_appdata\\Programs\\Stelvaro\\Uninstall.exe\"" ] ||
  fail "uninstall key: UninstallString is '$uninstaller'"

arguments=(--wrist 17 --weight 80 --life active --gain normally --goal lose --separator ,)
expected=$(wine "$built" "${arguments[@]}" | sha256sum)
actual=$(wine "$install_dir/stelvaro-calc.exe" "${arguments[@]}" | sha256sum)
[ "$actual" = "$expected" ] || fail "the installed stelvaro-calc.exe prints something else"
wait_for_prefix

wine "$install_dir/Uninstall.exe" /S
wait_for_prefix
[ ! -e "$install_dir" ] || fail "left after uninstalling: $(ls -A "$install_dir" | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the command line's Start-menu entry is left after uninstalling"
[ ! -e "$window_shortcut" ] || fail "the window's Start-menu entry is left after uninstalling"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstall key is left after uninstalling"; fi
wait_for_prefix

[ "$status" -ne 0 ] || echo "installer: installs, runs and uninstalls cleanly"
exit "$status"
