#!/usr/bin/env bash
# The scripts find the machine's apt sources where apt's configuration says
# they are, whatever the files are called (mmdebstrap's 0000debian.sources,
# Debian's debian.sources, an old sources.list), in both formats, and keep
# only the entries of the machine's release: no disabled stanza, no
# deb-src, no third-party suite, no file apt itself would not read.
# Usage: apt_sources_test.sh SOURCE_DIR
set -euo pipefail
# shellcheck source=tools/helpers.sh
source "$1/tools/helpers.sh"
release=$(stelvaro_debian_release)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/parts"
printf 'Dir::Etc::sourcelist "%s/main.list";\nDir::Etc::sourceparts "%s/parts";\n' "$work" "$work" >"$work/apt.conf"
export APT_CONFIG=$work/apt.conf

status=0
expect() {
  local name=$1 expected=$2 actual
  actual=$(stelvaro_apt_sources)
  if [ "$actual" = "$expected" ]; then
    echo "PASS  $name"
  else
    printf 'FAIL  %s\n  expected:\n%s\n  got:\n%s\n' "$name" "$expected" "$actual"
    status=1
  fi
}

cat >"$work/parts/0000debian.sources" <<SOURCES
Types: deb deb-src
URIs: http://mirror.invalid/debian
Suites: $release $release-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

# a disabled stanza
Types: deb
Enabled: no
URIs: http://disabled.invalid/debian
Suites: $release
Components: main

Types: deb-src
URIs: http://sources-only.invalid/debian
Suites: $release
Components: main

Types: deb
URIs: http://third-party.invalid/apt
Suites: nodistro
Components: main
SOURCES
expect "a deb822 file of any name" "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.invalid/debian $release main contrib
deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.invalid/debian $release-updates main contrib"

rm "$work/parts/0000debian.sources"
cat >"$work/main.list" <<LIST
# the old format
deb http://old.invalid/debian $release main
deb-src http://old.invalid/debian $release main
deb [arch=amd64] http://old.invalid/debian-security $release-security main # the security archive
deb http://third-party.invalid/apt cloud-sdk-$release main
LIST
printf 'deb http://ignored.invalid/debian %s main\n' "$release" >"$work/parts/debian.sources.disabled"
printf 'deb http://extra.invalid/debian %s-backports main\n' "$release" >"$work/parts/backports.list"
expect "the main list first, then the parts apt reads" "deb http://old.invalid/debian $release main
deb [arch=amd64] http://old.invalid/debian-security $release-security main
deb http://extra.invalid/debian $release-backports main"

rm "$work/main.list" "$work/parts/backports.list"
expect "no source at all" ""
exit "$status"
