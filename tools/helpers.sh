# shellcheck shell=bash
# What the scripts in tools/ share; sourced, never run:
#   source "$(dirname "$0")/helpers.sh"

# The arm64 Debian tree the cross build compiles against and its tests run in.
stelvaro_arm64_sysroot() {
  echo "${STELVARO_ARM64_SYSROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/stelvaro/sysroot-arm64}"
}

# One value of a CMake build folder's cache: stelvaro_cmake_cache DIR NAME.
stelvaro_cmake_cache() {
  sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

# The time of the commit a tree was checked out at, for every time stamp a
# build writes (reproducible builds' SOURCE_DATE_EPOCH); outside a git
# checkout, the given fallback.
stelvaro_source_date_epoch() {
  git -C "$1" log -1 --format=%ct 2>/dev/null || echo "$2"
}

# The npm packages a folder's lock file pins (npm ci, from the registry npm
# is set up with), installed again only when the lock file has changed.
stelvaro_npm_ci() {
  local folder=$1
  if ! cmp -s "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json"; then
    (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json"
  fi
}

# Runs a command as root: directly when we are, else through sudo.
stelvaro_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# The machine's Debian release (its code name, bookworm for Debian 12).
stelvaro_debian_release() {
  (
    # shellcheck source=/dev/null
    . /etc/os-release
    echo "${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}"
  )
}

# The machine's apt source entries for its own Debian release, one a line in
# the one-line format ("deb [signed-by=KEY] URI SUITE COMPONENT..."), read
# from wherever apt's own configuration says its sources are (the main list
# and every *.list and *.sources file of the parts folder, as apt reads them),
# whatever the files are called. Entries of other suites (third-party
# archives) are left out: only the release's own packages fit the machine.
stelvaro_apt_sources() {
  local release list parts file
  release=$(stelvaro_debian_release)
  eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
  {
    [ ! -f "${list:-}" ] || echo "$list"
    [ -z "${parts:-}" ] || find "$parts" -maxdepth 1 -type f \( -name '*.list' -o -name '*.sources' \) | LC_ALL=C sort
  } | while IFS= read -r file; do
    case $file in
      *.sources) stelvaro_deb822_entries <"$file" ;;
      *) sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$file" | awk '$1 == "deb"' ;;
    esac
  done | awk -v release="$release" '{
    # The suite is the field after the URI (options in brackets come first).
    for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) break
    suite = $(i + 1)
    if (suite == release || index(suite, release "-") == 1) print
  }'
}

# deb822 stanzas on standard input as one-line "deb" entries: every URI and
# suite of a stanza whose types include deb and that is not disabled.
stelvaro_deb822_entries() {
  awk '
    function flush(   u, s, nu, ns, uris, suites, key) {
      if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no" && field["uris"] != "") {
        key = field["signed-by"] ~ /^\// ? "[signed-by=" field["signed-by"] "] " : ""
        nu = split(field["uris"], uris, " ")
        ns = split(field["suites"], suites, " ")
        for (u = 1; u <= nu; u++)
          for (s = 1; s <= ns; s++) print "deb " key uris[u] " " suites[s] " " field["components"]
      }
      delete field
      types = ""
      enabled = ""
    }
    /^#/ { next }
    /^[[:space:]]*$/ { flush(); next }
    /^[[:space:]]/ { next }  # a continued value (an inline key): not needed here
    {
      name = tolower(substr($0, 1, index($0, ":") - 1))
      value = substr($0, index($0, ":") + 1)
      gsub(/^[[:space:]]+|[[:space:]]+$/, "", value)
      gsub(/[[:space:]]+/, " ", value)
      field[name] = value
      if (name == "types") types = value
      if (name == "enabled") enabled = value
    }
    END { flush() }
  '
}
