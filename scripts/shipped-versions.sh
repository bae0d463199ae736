#!/usr/bin/env bash
# Writes data/shipped-versions.txt: the SHA-256 of every version of each file the program ships
# into a working folder (data/ less the database scripts, the paragraph sources and the notes), as
# git's history holds them and as they stand now. `zef --install-shipped` replaces a working
# folder's file only when it is one of these versions, one the user has not changed.
# Run it after changing a shipped file; the list only grows.
set -euo pipefail
cd "$(dirname "$0")/.."
list=data/shipped-versions.txt
{
  [ -f "$list" ] && grep -v '^#' "$list"
  git ls-files data | while read -r path; do
    case "$path" in data/sql/*|data/paragraph-sources/*|data/README.md|"$list") continue ;; esac
    for commit in $(git log --format=%H -- "$path"); do
      if git cat-file -e "$commit:$path" 2>/dev/null; then
        echo "$(git show "$commit:$path" | sha256sum | cut -d' ' -f1)  ${path#data/}"
      fi
    done
    [ -f "$path" ] && echo "$(sha256sum < "$path" | cut -d' ' -f1)  ${path#data/}"
  done
} | sort -u -k2,2 -k1,1 > "$list.new"
{
  echo "# SHA-256 and path of every version of a shipped file; written by scripts/shipped-versions.sh"
  cat "$list.new"
} > "$list"
rm "$list.new"
