#!/usr/bin/env bash
# dpkg-shlibdeps for binaries built against another architecture's Debian
# tree: libraries are looked for in the tree, the packages that hold them and
# their symbols files in the tree's own package database. CPack calls it in
# place of dpkg-shlibdeps for a cross build.
# Usage: cross-shlibdeps.sh SYSROOT DEBIAN_ARCH DPKG_SHLIBDEPS_ARGS...
set -euo pipefail
sysroot=$(realpath "$1")
arch=$2
shift 2
[ -f "$sysroot/var/lib/dpkg/status" ] || { echo "cross-shlibdeps: no package database in $sysroot" >&2; exit 1; }
multiarch=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)

# dpkg-shlibdeps asks dpkg-query which package owns each library it found;
# the tree's database knows the files by their paths inside the tree.
shim=$(mktemp -d)
trap 'rm -rf "$shim"' EXIT
cat >"$shim/dpkg-query" <<EOF
#!/usr/bin/env bash
set -uo pipefail
if [ "\${1-}" = --search ]; then
  args=()
  for arg in "\$@"; do args+=("\${arg#"$sysroot"}"); done
  /usr/bin/dpkg-query "\${args[@]}" | sed 's|: /|: $sysroot/|'
  exit "\${PIPESTATUS[0]}"
fi
exec /usr/bin/dpkg-query "\$@"
EOF
chmod +x "$shim/dpkg-query"

PATH=$shim:$PATH DEB_HOST_ARCH=$arch dpkg-shlibdeps --admindir="$sysroot/var/lib/dpkg" \
  -l"$sysroot/lib/$multiarch" -l"$sysroot/usr/lib/$multiarch" "$@"
