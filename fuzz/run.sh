#!/usr/bin/env bash
# Runs one fuzz target for a bounded time on one core:
#
#   fuzz/run.sh [--fresh] FUZZER SEED_CORPUS WORK_DIR SECONDS [LIBFUZZER_OPTION...]
#
# New inputs go to WORK_DIR/corpus (the seed corpus in the repository is only
# read) and grow from run to run; --fresh empties it first, so that a short
# run always starts from the seeds alone. Findings go to WORK_DIR/findings.
# Exit status 77 (a skip for ctest) when the fuzzer was not built: no clang++
# with libFuzzer.
set -euo pipefail

fresh=false
if [ "${1:-}" = --fresh ]; then
  fresh=true
  shift
fi
fuzzer=$1 seeds=$2 work=$3 seconds=$4
shift 4
if [ ! -x "$fuzzer" ]; then
  echo "skipped: $fuzzer is not built (no clang++ with libFuzzer)"
  exit 77
fi
if $fresh; then
  rm -rf "$work/corpus"
fi
mkdir -p "$work/corpus" "$work/findings"
# -keep_seed: a seed that adds no coverage of its own (every content seed
# loads the same pack as the others) still stays to be mutated.
exec "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -keep_seed=1 \
  -artifact_prefix="$work/findings/" "$@" "$work/corpus" "$seeds"
