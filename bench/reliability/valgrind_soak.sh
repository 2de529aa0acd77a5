#!/usr/bin/env bash
# A short soak under valgrind's memcheck: no invalid access, no use of
# uninitialised memory, no leak.
#
#   bench/reliability/valgrind_soak.sh SOAK PAGE_CHANGES
#
# Exit status 77 (a skip for ctest) when valgrind is not installed.
set -euo pipefail

soak=$1 page_changes=$2
if ! command -v valgrind >/dev/null; then
  echo "skipped: valgrind is not installed"
  exit 77
fi
exec valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
  --errors-for-leak-kinds=definite,indirect --show-leak-kinds=definite,indirect \
  "$soak" "$page_changes" --ignore-resident
