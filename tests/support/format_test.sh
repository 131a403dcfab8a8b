#!/usr/bin/env bash
# Every C++ file of the tree is as clang-format leaves it (.clang-format at the top).
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find calc form cli banner qt win32 web tests bench tools -name '*.cpp' -o -name '*.h')
fi
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted as the house style says"
